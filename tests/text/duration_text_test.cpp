#include "text/duration_text.h"

#include <gtest/gtest.h>
#include <limits>
#include <utility>

namespace ritmora::text {
namespace {

TEST(FormatDuration, HoursAndRoundedMinutes) {
    const std::pair<double, const char*> cases[] = {
        {0, "0 min"},
        {29, "0 min"},
        {30, "1 min"},
        {59, "1 min"},
        {60, "1 min"},
        {89, "1 min"},
        {90, "2 min"},
        {3569, "59 min"},
        // Within half a minute of the hour: the hour, never "60 min".
        {3570, "1h 0min"},
        {3599, "1h 0min"},
        {3600, "1h 0min"},
        {3660, "1h 1min"},
        {5430, "1h 31min"},
        {7199, "2h 0min"},
        {7529, "2h 5min"},
        {36000, "10h 0min"},
        {3600.0 * 1234 + 300, "1.234h 5min"},
        {-5, "0 min"},
        {std::numeric_limits<double>::quiet_NaN(), "0 min"},
        {-std::numeric_limits<double>::infinity(), "0 min"},
        // A damaged record's huge figure is shown as the longest duration, never overflowed.
        {1e300, "2.500.000.000.000h 0min"},
        {3.6e79, "2.500.000.000.000h 0min"},
        {std::numeric_limits<double>::infinity(), "0 min"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(formatDuration(seconds), text) << seconds;
}

} // namespace
} // namespace ritmora::text
