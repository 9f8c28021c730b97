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

} // namespace ritmora::course
