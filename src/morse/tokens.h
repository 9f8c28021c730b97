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

// Composes the text (NFC), upper-cases it, keeps the table's characters and prosigns, turns
// each run of white space into one word break, drops everything else, and trims word breaks at
// both ends. Composing first makes "é" and "e" + U+0301 the same character, dropped either way.
std::vector<Token> tokenize(std::string_view text);

// Tokenises a long text piece by piece, with the same tokens as `tokenize` of the whole.
// Each piece must end where `tokenizeCut` allows (the last one anywhere); memory stays that
// of one piece however long the text.
class Tokenizer {
public:
    // Appends the tokens of the next piece. A word break is given out only with the
    // character that follows it, so the tokens never end with one. Characters that are
    // dropped, upper-cased, go to `dropped` when given.
    void feed(std::string_view piece, std::vector<Token>& tokens,
              std::vector<char32_t>* dropped = nullptr);

private:
    bool started_ = false;      // a character has been given out
    bool pendingBreak_ = false; // white space seen since the last character
};

// The longest start of `text` that can be tokenised apart from what follows, whatever that
// is: the cut never falls inside a UTF-8 sequence, before a character that composes with the
// one before it, or where it could split a bracketed prosign, even once the text has been
// through text::stripCombiningMarks. The final character always stays with the rest, as it
// may be incomplete. 0 when `text` offers no such place (a run of combining marks).
std::size_t tokenizeCut(std::string_view text);

// The pattern with "." shown as U+00B7 and "-" as U+2212.
std::string displayPattern(std::string_view pattern);

// The pattern read aloud: "ponto " for each dit, "traço " for each dah.
std::string spokenPattern(std::string_view pattern);

// The token as shown to the learner: a prosign without its angle brackets.
std::string displayToken(std::string_view token);

// The spelling-alphabet word of a letter ("X-ray" for "x"), or empty for anything else.
std::string phoneticWord(std::string_view letter);

} // namespace ritmora::morse
