#include "exam/format_percent.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace ritmora::exam;

struct PercentCase {
    double fraction;
    const char* text;
};

void PrintTo(const PercentCase& c, std::ostream* os) {
    *os << c.fraction;
}

class FormatPercent : public testing::TestWithParam<PercentCase> {};

TEST_P(FormatPercent, PtBrForm) {
    EXPECT_EQ(formatPercent(GetParam().fraction), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatPercent,
    testing::Values(PercentCase{0.0, "0%"}, PercentCase{0.7, "70%"}, PercentCase{1.0, "100%"},
                    PercentCase{66.0 / 93.0, "71%"}, PercentCase{65.0 / 93.0, "70%"},
                    PercentCase{2.0 / 3.0, "67%"}, PercentCase{0.694, "69%"},
                    PercentCase{0.125, "13%"}, PercentCase{0.004, "0%"}, PercentCase{-0.001, "0%"},
                    PercentCase{-0.25, "-25%"}, PercentCase{12.34, "1.234%"},
                    PercentCase{12345.678, "1.234.568%"},
                    PercentCase{std::numeric_limits<double>::quiet_NaN(), "0%"},
                    PercentCase{std::numeric_limits<double>::infinity(), "0%"}));
