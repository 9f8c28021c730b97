#pragma once
// A text that differs from the learner's callsign or name in exactly one character.

#include "course/drill_choice.h"

#include <string>
#include <string_view>

namespace ritmora::course {

// One position other than "/" replaced: a digit by a random digit, anything else by a random
// letter A-Z, drawn again until the text changes. Throws std::invalid_argument when the text
// has nothing that can be replaced.
std::string lookAlikeText(std::string_view text, const RandomSource& random);

} // namespace ritmora::course
