#pragma once
// The form in which a typed answer is compared with the entry that was played.

#include <string>
#include <string_view>

namespace ritmora::course {

// Trimmed, fully upper-cased, every run of white space turned into one blank.
std::string normalizeAnswer(std::string_view text);

} // namespace ritmora::course
