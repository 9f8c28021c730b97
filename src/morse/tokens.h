#pragma once
// Turning free text into playable tokens, and the ways patterns and tokens are shown.

#include <string>
#include <string_view>
#include <vector>

namespace ritmora::morse {

// One playable unit: a single-character key of the code table, a bracketed prosign such
// as "<SK>", or " " for a word break. Always upper case.
using Token = std::string;

inline constexpr std::string_view wordBreak = " ";

// Upper-cases the text, keeps the table's characters and prosigns, turns each run of
// white space into one word break, drops everything else, and trims word breaks at both ends.
std::vector<Token> tokenize(std::string_view text);

// The pattern with "." shown as U+00B7 and "-" as U+2212.
std::string displayPattern(std::string_view pattern);

// The pattern read aloud: "ponto " for each dit, "traço " for each dah.
std::string spokenPattern(std::string_view pattern);

// The token as shown to the learner: a prosign without its angle brackets.
std::string displayToken(std::string_view token);

// The spelling-alphabet word of a letter ("X-ray" for "x"), or empty for anything else.
std::string phoneticWord(std::string_view letter);

} // namespace ritmora::morse
