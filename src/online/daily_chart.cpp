/*
 * Turns a list of daily values into bar and grid geometry, scaled by the largest value.
 */
#include "online/daily_chart.h"

#include "online/rounding.h"

#include <algorithm>

namespace ritmora::online {

int chartMaximum(const std::vector<int>& values) {
    // Starting at 1 keeps the result usable as a divisor when the values are absent, zero or
    // negative.
    int largest = 1;
    for (const int value : values)
        largest = std::max(largest, value);
    return largest;
}

std::vector<int> chartGridValues(int maximum) {
    if (maximum <= 4) {
        std::vector<int> all;
        for (int g = 0; g <= maximum; ++g)
            all.push_back(g);
        return all;
    }
    // A maximum of 5 gives 0, 3 and 5, as 2.5 rounds up.
    return {0, int(roundHalfUp(maximum / 2.0)), maximum};
}

std::vector<ChartBar> chartBars(const std::vector<int>& values) {
    std::vector<ChartBar> bars;
    if (values.empty())
        return bars;
    const double maximum = chartMaximum(values);
    const double slot = chartWidth / double(values.size());
    // With 30 values the slot is 20 and the bar 16 wide, starting 2 in; above 75 values the width
    // stays at 4.
    const double width = std::max(4.0, slot - 4);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double v = std::max(0, values[i]);
        // The largest value reaches 144 of the 150; 1 out of 100 would be 1.44 high and is raised
        // to 3.
        const double height = v == 0 ? 0 : std::max(3.0, v / maximum * 144);
        bars.push_back({double(i) * slot + (slot - width) / 2, chartHeight - height, width, height,
                        std::min(4.0, width / 2)});
    }
    return bars;
}

} // namespace ritmora::online
