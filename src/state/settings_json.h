#pragma once
// The settings record as stored JSON, fields in their stored order.

#include "state/json_fields.h"
#include "state/settings.h"

namespace ritmora::state {

Json settingsToJson(const Settings& settings);

// Reads each field of a stored object; a missing field or one of the wrong type takes its
// value from `defaults`. A non-object gives `defaults`.
Settings settingsFromJson(const Json& stored, const Settings& defaults = {});

} // namespace ritmora::state
