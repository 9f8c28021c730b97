#pragma once
// The 22 passages of the final exam, written the way the licence test writes them.

#include <array>
#include <string_view>

namespace ritmora::exam {

inline constexpr std::size_t examPassageCount = 22;

// Upper-case ASCII letters, digits and single spaces; VG stands for a comma, PT for a full
// stop and EH for "é"; every passage ends with PT.
extern const std::array<std::string_view, examPassageCount> examPassages;

} // namespace ritmora::exam
