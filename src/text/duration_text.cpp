#include "text/duration_text.h"

#include "text/pt_br_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ritmora::text {

std::string formatDuration(double seconds) {
    const double s =
        std::isfinite(seconds) && seconds > 0 ? std::min(seconds, longestShownSeconds) : 0;
    // Whole minutes first, so the hour and its minutes come from one rounding.
    const auto minutes = std::int64_t(std::floor(s / 60 + 0.5));
    const std::int64_t hours = minutes / 60;
    if (hours >= 1)
        return formatGroupedInteger(hours) + "h " + std::to_string(minutes % 60) + "min";
    return std::to_string(minutes) + " min";
}

} // namespace ritmora::text
