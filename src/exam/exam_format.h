#pragma once
// The fixed rules of the final exam: the pass mark and the three speeds of the copying part.

#include <array>

namespace ritmora::exam {

// Accuracy needed in each part; exactly 70 % passes.
inline constexpr double examPassMark = 0.7;

// Words per minute of the three playings of the copying passage, in playing order. Each
// playing uses the value as both character and effective speed: no extra spacing.
inline constexpr std::array<int, 3> examSpeeds{15, 10, 5};

} // namespace ritmora::exam
