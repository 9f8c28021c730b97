/*
 * Reads and writes single keys straight in the KeyValueStore, with no cache and no change
 * notification here, so each read asks the storage again.
 */
#include "state/direct_keys.h"

#include "state/json_reading.h"
#include "state/store_keys.h"

namespace ritmora::state {

std::string certificateTheme(KeyValueStore& storage) {
    auto stored = storage.get(keys::certificateTheme);
    // An empty stored text counts as absent, so setting an empty theme brings the default back.
    return stored && !stored->empty() ? *stored : std::string(defaultCertificateTheme);
}

void setCertificateTheme(KeyValueStore& storage, std::string_view theme) {
    storage.set(keys::certificateTheme, theme);
}

std::optional<Json> surveyRecord(KeyValueStore& storage) {
    const auto text = storage.get(keys::survey);
    if (!text)
        return std::nullopt;
    Json record = readJsonText(*text);
    if (!record.is_object())
        return std::nullopt;
    return record;
}

void setSurveyRecord(KeyValueStore& storage, const Json& record) {
    // Compact text, as -1 means no indentation; the replace handler writes U+FFFD for invalid
    // UTF-8, where the default handler would throw.
    storage.set(keys::survey, record.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void removeObsoleteKeys(KeyValueStore& storage) {
    storage.remove(keys::updateDismissed);
}

} // namespace ritmora::state
