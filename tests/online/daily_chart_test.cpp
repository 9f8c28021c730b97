/*
 * Checks how a chart of daily values is laid out: chartMaximum gives the top of the scale,
 * chartGridValues the grid lines up to it, and chartBars one bar per value.
 */
#include "online/daily_chart.h"

#include <gtest/gtest.h>

using namespace ritmora::online;

TEST(DailyChart, GridLinesOfTheScale) {
    EXPECT_EQ(chartGridValues(3), (std::vector<std::int64_t>{0, 1, 2, 3}));
    EXPECT_EQ(chartGridValues(4), (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
    // Half of 9 is 4.5; the middle line goes to the whole number 5.
    EXPECT_EQ(chartGridValues(9), (std::vector<std::int64_t>{0, 5, 9}));
    EXPECT_EQ(chartGridValues(10), (std::vector<std::int64_t>{0, 5, 10}));
    // All zeros: a scale of 0 to 1 and no bar drawn.
    const std::vector<std::int64_t> zeros(30, 0);
    EXPECT_EQ(chartGridValues(chartMaximum(zeros)), (std::vector<std::int64_t>{0, 1}));
    for (const ChartBar& bar : chartBars(zeros))
        EXPECT_EQ(bar.height, 0);
}

TEST(DailyChart, BarsFillTheirSlotsAndKeepSmallValuesVisible) {
    const std::vector<ChartBar> bars = chartBars({0, 1, 200});
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_DOUBLE_EQ(bars[0].width, 196); // 200 per slot, 4 between bars
    // The second slot starts at 200, and half the gap of 4 is left before the bar.
    EXPECT_DOUBLE_EQ(bars[1].x, 202);
    EXPECT_DOUBLE_EQ(bars[1].height, 3); // 0.72 would vanish
    EXPECT_DOUBLE_EQ(bars[2].height, 144);
    // Top 6 plus height 144 puts the foot at 150.
    EXPECT_DOUBLE_EQ(bars[2].y, 6);
    EXPECT_DOUBLE_EQ(bars[2].radius, 4);
    // Many days: never thinner than 4.
    EXPECT_DOUBLE_EQ(chartBars(std::vector<std::int64_t>(300, 1))[0].width, 4);
}
