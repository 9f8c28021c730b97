#pragma once
// How long the service keeps what it is told, and what counts as online.

#include "rules/calendar.h"

namespace ritmora::service {

// An installation is online while its last ping is at most this old.
inline constexpr UnixSeconds onlineWindowSeconds = 120;

// An installation that has not been heard from for 13 months (counted as 13 × 31 days, so
// never less than 13 calendar months) is removed with everything kept about it: its usage,
// its ranking row and its survey answers.
inline constexpr UnixSeconds retentionSeconds = 13 * 31 * 86400;

// The day-by-day activity of installations is needed only for the 30-day charts.
inline constexpr UnixSeconds activityKeptSeconds = 32 * 86400;

inline UnixSeconds retentionCutoff(UnixSeconds now) {
    return now - retentionSeconds;
}

} // namespace ritmora::service
