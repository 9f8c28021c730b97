#pragma once
// Practice time as the ranking shows it: "2h 5min", or "45 min" under an hour.

#include <cstdint>
#include <string>

namespace ritmora::online {

// Minutes are rounded, so 3599 seconds read "60 min" and 3660 read "1h 1min". A negative time
// (never recorded, but possible in a service row) reads as zero.
std::string formatPracticeTime(std::int64_t seconds);

} // namespace ritmora::online
