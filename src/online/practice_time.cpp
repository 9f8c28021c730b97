/*
 * Splits seconds into whole hours and rounded minutes and leaves the hours out when they are zero.
 */
#include "online/practice_time.h"

#include "online/rounding.h"

#include <algorithm>

namespace ritmora::online {

std::string formatPracticeTime(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(0, seconds);
    const std::int64_t hours = seconds / 3600;
    // 90 seconds are 1.5 minutes and read "2 min".
    const auto minutes = std::int64_t(roundHalfUp(double(seconds % 3600) / 60.0));
    if (hours != 0)
        return std::to_string(hours) + "h " + std::to_string(minutes) + "min";
    return std::to_string(minutes) + " min";
}

} // namespace ritmora::online
