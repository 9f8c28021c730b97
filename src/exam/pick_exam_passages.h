#pragma once
// Drawing the two passages of one exam.

#include <functional>
#include <string>

namespace ritmora::exam {

struct PassagePair {
    std::string tx; // the passage to send
    std::string rx; // the passage to copy by ear

    friend bool operator==(const PassagePair&, const PassagePair&) = default;
};

// A source of reals in [0, 1).
using UnitRandom = std::function<double()>;

// A source backed by a generator seeded from the system's entropy; the program's default.
UnitRandom systemUnitRandom();

// Two different passages; every other passage is equally likely for rx. A value outside
// [0, 1) from `random` is clamped into range rather than reading past the list.
PassagePair pickExamPassages(const UnitRandom& random = systemUnitRandom());

} // namespace ritmora::exam
