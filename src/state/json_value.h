#pragma once
// The JSON value the stored records are written as, declared only: headers that merely name
// it include this, and the code that reads or builds JSON includes json_fields.h.

#include <nlohmann/json_fwd.hpp>

namespace ritmora::state {

using Json = nlohmann::ordered_json;

} // namespace ritmora::state
