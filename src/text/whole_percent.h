#pragma once
// How every percentage set against a mark is shown: whole percents, rounded down, so a result
// that missed the mark can never show it (65 of 93 is 69.9 %, to the nearest it would read
// "70%" beside a pass mark of 70 %; 0.8961 would read "90%" beside "passar de 90%").

#include <cstdint>
#include <string>

namespace ritmora::text {

// 100 × correct / total rounded down, in integers; 0 when total is not positive.
std::int64_t wholePercent(std::int64_t correct, std::int64_t total);

// The same for a stored fraction such as an exam attempt's `tx`. A stored fraction is the nearest
// double to correct / total, which can lie just below it (0.29 is 0.28999…, so a floating
// floor of 0.29 × 100 gives 28): the counts are recovered first as the nearest ratio with a
// denominator of at most `fractionDenominatorLimit`, far more characters than any copy
// holds, and the percentage is then taken from them as above. Values that are not finite, not
// positive, or of a million or more give 0.
std::int64_t wholePercentOfFraction(double fraction);
inline constexpr std::int64_t fractionDenominatorLimit = 10000;

// Those percentages in the pt-BR form followed by "%": "70%", "100%", "1.250%".
std::string formatWholePercent(std::int64_t correct, std::int64_t total);
std::string formatWholePercent(double fraction);

} // namespace ritmora::text
