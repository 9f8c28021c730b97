#pragma once
// What a callsign field keeps of what the learner types.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ritmora::setup {

// The welcome's callsign field holds at most this many characters; the settings field has no
// limit.
inline constexpr std::size_t welcomeCallsignMaxLength = 12;

// Upper-cased, with everything but A to Z, 0 to 9 and "/" dropped, then cut to `maxLength`:
// "ab1-cd 2" becomes "AB1CD2".
std::string filterCallsignInput(std::string_view typed,
                                std::optional<std::size_t> maxLength = std::nullopt);

} // namespace ritmora::setup
