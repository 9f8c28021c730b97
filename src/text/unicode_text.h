#pragma once
// The one place where Unicode rules are applied to UTF-8 text. Every text rule of the
// program (tokens, answers, names, callsigns) goes through these functions.

#include <string>
#include <string_view>
#include <vector>

namespace ritmora::text {

// Full Unicode upper-casing, locale-independent: "ß" becomes "SS", "é" becomes "É".
std::string toUpperFull(std::string_view utf8);

// Canonical decomposition (NFD) with the combining marks U+0300..U+036F removed:
// "José" becomes "Jose", "Ç" becomes "C".
std::string stripCombiningMarks(std::string_view utf8);

// Canonical composition (NFC): "e" followed by U+0301 becomes "é", so the two ways of
// writing an accented letter read the same.
std::string toNfc(std::string_view utf8);

// True when a text may be cut just before `codePoint` and each part composed (NFC) or
// decomposed (NFD) on its own with the same result as the whole: the character never
// combines with what precedes it, whatever that is.
bool isNormalizationBoundaryBefore(char32_t codePoint);

// The Unicode White_Space property: blank, tab, line breaks, no-break space and the rest.
bool isWhiteSpace(char32_t codePoint);

// True for a character that shows as itself when printed on a terminal: false for control
// and format characters, unassigned and private-use code points, and combining marks.
bool isVisible(char32_t codePoint);

// The code points of a UTF-8 text; ill-formed sequences become U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);
std::string encodeUtf8(std::u32string_view codePoints);
std::string encodeUtf8(char32_t codePoint);

// Removes white space from both ends.
std::string trimWhiteSpace(std::string_view utf8);

} // namespace ritmora::text
