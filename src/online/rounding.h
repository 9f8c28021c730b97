#pragma once
// Rounding to the nearest integer with halves going up (2.5 -> 3, -2.5 -> -2), the rule every
// figure shown by the online screens follows.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ritmora::online {

inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

// The largest whole number a figure holds: every integer up to it is an exact double.
inline constexpr double largestWholeFigure = 9007199254740992.0; // 2^53

// roundHalfUp as an integer, held between -2^53 and 2^53, and 0 for not a number: a huge or
// infinite value from a damaged record is never converted beyond what an integer holds.
inline std::int64_t roundedWhole(double value) {
    if (std::isnan(value))
        return 0;
    return std::int64_t(std::clamp(roundHalfUp(value), -largestWholeFigure, largestWholeFigure));
}

} // namespace ritmora::online
