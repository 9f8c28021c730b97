#pragma once
// What the copy practice's answer field keeps of what the learner types.

#include <string>
#include <string_view>

namespace ritmora::course {

// Letters A to Z (upper-cased) and digits only, plus blanks when `phrases`: a run of blanks
// becomes one, and a leading blank goes.
std::string filterAnswerField(std::string_view typed, bool phrases);

} // namespace ritmora::course
