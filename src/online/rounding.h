#pragma once
// Rounding to the nearest integer with halves going up (2.5 -> 3, -2.5 -> -2), the rule every
// figure shown by the online screens follows.

#include <cmath>

namespace ritmora::online {

inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

} // namespace ritmora::online
