#pragma once
// The geometry of the dashboard's daily charts, in a 600 x 150 box that the panel stretches:
// the grid lines of the scale and one bar per day.

#include <cstdint>
#include <vector>

namespace ritmora::online {

inline constexpr double chartWidth = 600;
inline constexpr double chartHeight = 150;

// The top of the scale: the largest value, at least 1.
std::int64_t chartMaximum(const std::vector<std::int64_t>& values);

// Every integer from 0 to the maximum up to 4; above, 0, half the maximum rounded, and it.
std::vector<std::int64_t> chartGridValues(std::int64_t maximum);

struct ChartBar {
    double x = 0;
    double y = 0; // top; the bar reaches down to the baseline
    double width = 0;
    double height = 0; // 0 for a value of 0, else at least 3
    double radius = 0;
};

std::vector<ChartBar> chartBars(const std::vector<std::int64_t>& values);

} // namespace ritmora::online
