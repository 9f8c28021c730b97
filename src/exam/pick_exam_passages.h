#pragma once
// Drawing the two passages of one exam.

#include "text/random_source.h"

#include <string>

namespace ritmora::exam {

struct PassagePair {
    std::string tx; // the passage to send
    std::string rx; // the passage to copy by ear

    friend bool operator==(const PassagePair&, const PassagePair&) = default;
};

// Two different passages; every other passage is equally likely for rx. A value outside
// [0, 1) from `random` is clamped into range rather than reading past the list.
PassagePair pickExamPassages(const text::RandomSource& random = text::systemRandomSource());

} // namespace ritmora::exam
