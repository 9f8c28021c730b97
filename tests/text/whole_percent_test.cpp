/*
 * Checks that percentages are rounded down, yet never fall one short because a fraction such as
 * 0.29 has no exact double. A table covers the text form with its edge cases, and a sweep compares
 * the number with integer arithmetic on the counts.
 */
#include "text/whole_percent.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace ritmora::text;

struct PercentCase {
    double fraction;
    const char* text;
};

// GoogleTest finds this by argument lookup and names a failing case by its fraction instead of
// dumping the struct's bytes.
void PrintTo(const PercentCase& c, std::ostream* os) {
    *os << c.fraction;
}

class FormatWholePercent : public ::testing::TestWithParam<PercentCase> {};

TEST_P(FormatWholePercent, RoundedDownInThePtBrForm) {
    EXPECT_EQ(formatWholePercent(GetParam().fraction), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatWholePercent,
    ::testing::Values(PercentCase{0.0, "0%"}, PercentCase{1.0, "100%"},
                      // Doubles just below the exact value: a floating floor would show one less.
                      PercentCase{0.7, "70%"}, PercentCase{0.29, "29%"}, PercentCase{0.57, "57%"},
                      PercentCase{63.0 / 90.0, "70%"},
                      // Just below a whole percent: never rounded up.
                      PercentCase{65.0 / 93.0, "69%"}, PercentCase{66.0 / 93.0, "70%"},
                      PercentCase{0.875, "87%"}, PercentCase{0.999, "99%"},
                      PercentCase{0.8961, "89%"}, PercentCase{2.0 / 3.0, "66%"},
                      PercentCase{0.004, "0%"}, PercentCase{12.34, "1.234%"},
                      PercentCase{-0.25, "0%"},
                      PercentCase{std::numeric_limits<double>::quiet_NaN(), "0%"},
                      PercentCase{std::numeric_limits<double>::infinity(), "0%"}));

// A stored accuracy is correct / total in double; its percentage must be the integer one.
TEST(WholePercent, StoredFractionsGiveTheIntegerPercentOfTheirCounts) {
    // Integer division is the reference: 65 of 93 is 6500 / 93, so 69. Totals start at 1 because
    // it cannot divide by zero.
    for (int total = 1; total <= 400; ++total)
        for (int correct = 0; correct <= total; ++correct)
            ASSERT_EQ(wholePercentOfFraction(double(correct) / double(total)),
                      correct * 100 / total)
                << correct << " of " << total;
    // About 99.74 percent, from a total beyond the sweep, still rounds down.
    EXPECT_EQ(wholePercentOfFraction(9973.0 / 9999.0), 99);
    EXPECT_EQ(formatWholePercent(65, 93), "69%");
    // Given counts instead of a fraction, a total of zero yields zero percent.
    EXPECT_EQ(formatWholePercent(0, 0), "0%");
}
