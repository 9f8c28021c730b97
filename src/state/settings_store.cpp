/*
 * Binds the settings record to the generic persisted store through a JSON codec, and sends both
 * kinds of patch through the store's `set` as functions from the current record to the next.
 */
#include "state/settings_store.h"

#include "state/persisted_store_json.h"
#include "state/settings_fields.h"
#include "state/settings_json.h"
#include "state/store_keys.h"

namespace ritmora::state {

// Pairs with the header's `extern template`, which stops other sources from instantiating these
// members themselves.
template class PersistedStore<Settings>;

RecordCodec<Settings> settingsCodec() {
    return {&settingsToJson,
            [](const Json& merged, const Settings& d) { return settingsFromJson(merged, d); },
            nullptr, fieldNamesOf<Settings>};
}

SettingsStore createSettingsStore(KeyValueStore& storage) {
    return createPersistedStore(storage, std::string(keys::settings), Settings{}, settingsCodec());
}

void updateSettings(SettingsStore& store, const std::function<void(Settings&)>& patch) {
    store.set([&](const Settings& current) {
        // Edits a copy because `withinRanges` still needs the untouched record to fall back on.
        Settings next = current;
        patch(next);
        return withinRanges(std::move(next), current);
    });
}

// No `withinRanges` here: `patchedSettings` already keeps the numbers in range.
void updateSettings(SettingsStore& store, const Json& patch) {
    store.set([&](const Settings& current) { return patchedSettings(current, patch); });
}

} // namespace ritmora::state
