#pragma once
// The few keys read and written directly, without a store object.

#include "state/json_fields.h"
#include "state/key_value_store.h"

#include <optional>
#include <string>
#include <string_view>

namespace ritmora::state {

inline constexpr std::string_view defaultCertificateTheme = "noite";

// The certificate theme name as stored (plain text, not JSON); "noite" when absent or empty.
std::string certificateTheme(KeyValueStore& storage);
void setCertificateTheme(KeyValueStore& storage, std::string_view theme);

// The survey record; none when absent, unreadable or not a JSON object.
std::optional<Json> surveyRecord(KeyValueStore& storage);
void setSurveyRecord(KeyValueStore& storage, const Json& record);

// Start-up housekeeping: removes the obsolete "cw.update.dismissed".
void removeObsoleteKeys(KeyValueStore& storage);

} // namespace ritmora::state
