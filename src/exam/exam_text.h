#pragma once
// The canonical form of exam texts and the characters that count in scoring.

#include <string>
#include <string_view>
#include <vector>

namespace ritmora::exam {

// Accents removed (canonical decomposition, combining marks U+0300..U+036F dropped), full
// upper-casing, every run of characters other than A-Z and 0-9 turned into one space, and
// the ends trimmed.
std::string normalizeExamText(std::string_view text);

// The counted characters: the letters and digits of the normalised text, one per entry.
std::vector<std::string> examLetters(std::string_view text);

} // namespace ritmora::exam
