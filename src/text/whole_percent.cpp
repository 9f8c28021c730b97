#include "text/whole_percent.h"

#include "text/pt_br_numbers.h"

#include <cmath>

namespace ritmora::text {

namespace {

struct Ratio {
    std::int64_t p = 0;
    std::int64_t q = 1;
};

// The ratio nearest to `f` (0 <= f < 1) whose denominator is at most `limit`, by the
// continued fraction of f written exactly as n / 2^53. The rounding of n costs at most 2^-54,
// while two ratios with denominators up to the limit lie at least 1 / limit² apart.
Ratio nearestRatio(double f, std::int64_t limit) {
    constexpr std::int64_t scale = std::int64_t(1) << 53;
    std::int64_t n = std::llround(std::ldexp(f, 53));
    std::int64_t d = scale;
    std::int64_t p0 = 0, q0 = 1, p1 = 1, q1 = 0;
    while (d != 0) {
        const std::int64_t a = n / d;
        if (q1 != 0 && a > (limit - q0) / q1)
            break;
        const std::int64_t p2 = p0 + a * p1;
        const std::int64_t q2 = q0 + a * q1;
        p0 = p1, q0 = q1, p1 = p2, q1 = q2;
        const std::int64_t r = n - a * d;
        n = d;
        d = r;
    }
    if (d == 0)
        return {p1, q1};
    // The last convergent or the best semiconvergent before it, whichever is nearer; the
    // two candidates are far apart, so comparing their distances in floating point is safe.
    const std::int64_t k = (limit - q0) / q1;
    const Ratio semi{p0 + k * p1, q0 + k * q1};
    const double toLast = std::fabs(double(p1) / double(q1) - f);
    const double toSemi = std::fabs(double(semi.p) / double(semi.q) - f);
    return toLast <= toSemi ? Ratio{p1, q1} : semi;
}

// floor(a / b) for b > 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

} // namespace

std::int64_t wholePercent(std::int64_t correct, std::int64_t total) {
    if (total <= 0)
        return 0;
    return floorDiv(correct * 100, total);
}

std::int64_t wholePercentOfFraction(double fraction) {
    if (!(fraction > 0) || fraction >= 1e6)
        return 0;
    // The whole part and the part below one, both exact in double.
    const double whole = std::floor(fraction);
    const Ratio part = nearestRatio(fraction - whole, fractionDenominatorLimit);
    return wholePercent(std::int64_t(whole) * part.q + part.p, part.q);
}

std::string formatWholePercent(std::int64_t correct, std::int64_t total) {
    return formatGroupedInteger(wholePercent(correct, total)) + "%";
}

std::string formatWholePercent(double fraction) {
    return formatGroupedInteger(wholePercentOfFraction(fraction)) + "%";
}

} // namespace ritmora::text
