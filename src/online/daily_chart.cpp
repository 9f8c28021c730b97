/*
 * Picks the grid values for a given maximum and scales a series of daily values into bar
 * rectangles. The bars divide by chartMaximum, which starts at 1, so an all-zero series cannot
 * divide by zero.
 */
#include "online/daily_chart.h"

#include "online/rounding.h"

#include <algorithm>

namespace ritmora::online {

std::int64_t chartMaximum(const std::vector<std::int64_t>& values) {
    std::int64_t largest = 1;
    for (const std::int64_t value : values)
        largest = std::max(largest, value);
    return largest;
}

std::vector<std::int64_t> chartGridValues(std::int64_t maximum) {
    if (maximum <= 4) {
        std::vector<std::int64_t> all;
        for (std::int64_t g = 0; g <= maximum; ++g)
            all.push_back(g);
        return all;
    }
    return {0, std::int64_t(roundHalfUp(double(maximum) / 2)), maximum};
}

std::vector<ChartBar> chartBars(const std::vector<std::int64_t>& values) {
    std::vector<ChartBar> bars;
    if (values.empty())
        return bars;
    const double maximum = double(chartMaximum(values));
    const double slot = chartWidth / double(values.size());
    // With 30 values a slot is 20 wide and its bar 16, leaving 2 on each side; beyond 75 values
    // the bars stay 4 wide and the gaps shrink.
    const double width = std::max(4.0, slot - 4);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double v = double(std::max<std::int64_t>(0, values[i]));
        // The largest value reaches 144, leaving 6 units free above it. Next to a 100, a 1 would
        // be 1.44 high and is raised to 3 to stay visible.
        const double height = v == 0 ? 0 : std::max(3.0, v / maximum * 144);
        bars.push_back({double(i) * slot + (slot - width) / 2, chartHeight - height, width, height,
                        std::min(4.0, width / 2)});
    }
    return bars;
}

} // namespace ritmora::online
