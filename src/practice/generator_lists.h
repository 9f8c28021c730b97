#pragma once
// The word lists of the sending practice: upper case, no accents, no repeats within a list.

#include <array>
#include <string_view>

namespace ritmora::practice {

// Abbreviations and Q codes of a contact. KN here is the two letters K and N, not the prosign.
extern const std::array<std::string_view, 56> practiceAbbreviations;
extern const std::array<std::string_view, 83> englishWords;
extern const std::array<std::string_view, 28> portugueseWords;
extern const std::array<std::string_view, 43> callsignPrefixes;
extern const std::array<std::string_view, 12> qsoNames;
extern const std::array<std::string_view, 10> qsoCities;
extern const std::array<std::string_view, 6> qsoRigs;

} // namespace ritmora::practice
