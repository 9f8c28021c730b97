#pragma once
// The two stages built from the learner's own input, and the rules that accept that input.

#include "course/stage.h"

#include <string>
#include <string_view>

namespace ritmora::course {

// One to three letters or digits, a digit, up to four letters or digits, a letter, and
// optionally "/" with one to four letters or digits; case does not matter, blanks never pass.
bool isValidCallsign(std::string_view text);

// The first word of the name that holds a letter, without accents and non-letters, upper
// case, at most 12 letters; empty when fewer than 2 letters remain.
std::string nameWord(std::string_view name);

// `call` arrives already upper-cased.
Stage callsignStage(std::string_view call);
Stage nameStage(std::string_view word);

} // namespace ritmora::course
