#pragma once
// The settings record as stored JSON, written, read and patched through its field table.

#include "state/json_fields.h"
#include "state/settings.h"

#include <string_view>

namespace ritmora::state {

Json settingsToJson(const Settings& settings);

// Reads each field of a stored object; a missing field, one of the wrong type and a number
// that is not finite take their value from `defaults`, and numbers are kept within the ranges
// of their controls. A non-object gives `defaults`.
Settings settingsFromJson(const Json& stored, const Settings& defaults = {});

// `current` with the fields a patch object sets, by their stored names: a field of the wrong
// type and an unknown name change nothing, and numbers are kept within their ranges (a lower
// character speed brings a higher effective speed down with it).
Settings patchedSettings(const Settings& current, const Json& patch);

// One field as it is stored, by its stored name; null for a name the settings do not have.
Json settingJson(const Settings& settings, std::string_view name);

} // namespace ritmora::state
