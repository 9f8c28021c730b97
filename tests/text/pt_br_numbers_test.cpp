/*
 * Pins the exact text of whole and fractional numbers, with dots between thousands and a decimal
 * comma, through tables of inputs and expected strings.
 */
#include "text/pt_br_numbers.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

using namespace ritmora::text;

TEST(PtBrNumbers, GroupsThousandsWithDots) {
    // The smallest int64 has no positive counterpart in its type, so negating it before grouping
    // would overflow.
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {{0, "0"},
                 {999, "999"},
                 {1000, "1.000"},
                 {12345, "12.345"},
                 {1234567, "1.234.567"},
                 {-1000, "-1.000"},
                 {std::numeric_limits<std::int64_t>::min(), "-9.223.372.036.854.775.808"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatGroupedInteger(c.value), c.text);
}

TEST(PtBrNumbers, DecimalCommaWithAtLeastTheMinimumDigits) {
    // Trailing zeros beyond the minimum are dropped: 9.99996 rounds to 10.000 and is cut to 10,0.
    // The tie -2.25 rounds away from zero, and -0.0001 loses its sign.
    const struct {
        double value;
        int minFraction, maxFraction;
        const char* text;
    } cases[] = {{8.5, 1, 3, "8,5"},
                 {8, 1, 3, "8,0"},
                 {8.3333333, 1, 3, "8,333"},
                 {9.99996, 1, 3, "10,0"},
                 {1234.5, 1, 3, "1.234,5"},
                 {-2.25, 0, 1, "-2,3"},
                 {-0.0001, 1, 3, "0,0"},
                 {7, 0, 2, "7"},
                 {NAN, 1, 3, "–"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatDecimal(c.value, c.minFraction, c.maxFraction), c.text) << c.value;
}
