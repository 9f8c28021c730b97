#pragma once
// Numbers in the Brazilian form: a dot every three digits and a decimal comma.

#include <cstdint>
#include <string>

namespace ritmora::text {

// 1000 -> "1.000", -1234567 -> "-1.234.567".
std::string formatGroupedInteger(std::int64_t value);

// Rounded to at most maxFraction decimals, trailing zeros dropped down to minFraction:
// (8.5, 1, 3) -> "8,5", (8, 1, 3) -> "8,0", (1234.25, 1, 1) -> "1.234,3".
// A value that is not a finite number reads "–".
std::string formatDecimal(double value, int minFraction, int maxFraction);

} // namespace ritmora::text
