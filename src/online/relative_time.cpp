/*
 * Climbs from seconds to minutes, hours and days, and returns at the first unit whose rounded
 * value fits below the next one. The text overload parses first and then hands over to the other.
 */
#include "online/relative_time.h"

#include "online/rounding.h"

#include <algorithm>

namespace ritmora::online {

std::string relativeTime(Instant time, Instant now) {
    const double elapsedMs = double((now - time).count());
    const double s = std::max(0.0, roundHalfUp(elapsedMs / 1000.0));
    if (s < 60)
        return "agora";
    // 3,570 s is 59.5 minutes, which rounds to 60 and so falls through to "há 1 h".
    const double m = roundHalfUp(s / 60);
    if (m < 60)
        return "há " + std::to_string(std::int64_t(m)) + " min";
    const double h = roundHalfUp(m / 60);
    if (h < 24)
        return "há " + std::to_string(std::int64_t(h)) + " h";
    const double d = roundHalfUp(h / 24);
    if (d == 1)
        return "ontem";
    return "há " + std::to_string(std::int64_t(d)) + " dias";
}

std::string relativeTime(std::string_view isoTime, Instant now) {
    const std::optional<Instant> time = parseIsoTime(isoTime);
    return time ? relativeTime(*time, now) : "–";
}

} // namespace ritmora::online
