#pragma once
// The line under the product name in the sidebar's brand block.

#include <string>
#include <string_view>

namespace ritmora::shell {

// The callsign; without one the first word of the name; without either "Sem indicativo".
std::string brandLine(std::string_view myCall, std::string_view name);

} // namespace ritmora::shell
