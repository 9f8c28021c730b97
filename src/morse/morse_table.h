#pragma once
// The program's one code table and the fixed character sets of the course.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ritmora::morse {

// A pattern is a text of elements only, for example ".-" for A.
using Pattern = std::string;

struct MorseEntry {
    std::string_view key;     // a letter, digit, sign, or a bracketed prosign like "<SK>"
    std::string_view pattern; // dits "." and dahs "-"
};

// The 54 entries: A-Z and 0-9 (ITU-R M.1677-1), fourteen signs and four bracketed prosigns.
// Every pattern is distinct, so the table reads both ways.
const std::array<MorseEntry, 54>& morseTable();

// Prosigns written by name whose pattern a sign of the table already has: KN ("<KN>") is
// "-.--.", the pattern of "(". They read one way only: the name has the pattern, and the
// pattern reads as the table's sign.
const std::array<MorseEntry, 1>& namedProsigns();

// Whether two keys are sent alike: the same key, or two names of one pattern ("<KN>", "(").
bool sentAlike(std::string_view a, std::string_view b);

struct ProsignLabel {
    std::string_view key;
    std::string_view label;
};
// The labels shown for the seven prosigns.
const std::array<ProsignLabel, 7>& prosignLabels();
std::optional<std::string_view> prosignLabel(std::string_view key);

// The order in which Koch practice introduces characters: 41 single-character tokens.
inline constexpr std::string_view kochOrder = "KMURESNAPTLWI.JZ=FOY,VG5/Q92H38B?47C1D60X";
// The highest Koch lesson number.
inline constexpr int maxKochLessonNumber = int(kochOrder.size()) - 1;

inline constexpr std::string_view letterSet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr std::string_view digitSet = "0123456789";

// The ICAO spelling alphabet, A to Z.
const std::array<std::string_view, 26>& phoneticAlphabet();

// The pattern of one character or prosign token, looked up upper-cased first, then as given.
std::optional<Pattern> patternOf(std::string_view text);

// The key whose pattern is exactly `pattern`; none for any other text, the empty one included.
std::optional<std::string> charForPattern(std::string_view pattern);

// True when `text` is exactly a key of the table.
bool isTableKey(std::string_view text);

} // namespace ritmora::morse
