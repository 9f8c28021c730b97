#pragma once
// Which entries of a stage's practice pool suit one block of that stage.

#include "course/stage.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ritmora::course {

// The pool entries, in pool order and without repeats, made only of what is known up to
// `blockIndex` and using at least one item of that block. Empty for a stage without practice.
std::vector<std::string> practicePool(const Stage& stage, std::size_t blockIndex);

} // namespace ritmora::course
