#pragma once
// One position of a copied or sent text compared with what was expected.

#include "morse/tokens.h"

#include <optional>
#include <string_view>
#include <vector>

namespace ritmora::course {

enum class AlignMark { Ok, Wrong, Missing, Extra };

// "ok", "wrong", "missing", "extra"
std::string_view markName(AlignMark mark);

struct AlignedEntry {
    std::optional<morse::Token> expected;
    std::optional<morse::Token> actual;
    AlignMark mark = AlignMark::Ok;

    friend bool operator==(const AlignedEntry&, const AlignedEntry&) = default;
};

struct Alignment {
    std::vector<AlignedEntry> aligned;
    int total = 0;   // expected tokens that are not spaces
    int correct = 0; // ok entries whose expected token is not a space
    double accuracy = 1;
};

// Aligns the tokens of both texts by edit distance (every insertion, deletion and substitution
// costs 1, a space and a prosign like one character). Tracing back from the ends prefers a
// match or substitution, then a missing token, then an extra one. Accuracy divides the correct
// count by the larger of the expected and received counts without spaces; 1 when both are 0.
Alignment alignText(std::string_view expected, std::string_view received);

} // namespace ritmora::course
