#pragma once
// Short Portuguese date labels of the dashboard: "5 dez" for a day, "dez 26" for a month.

#include "online/local_time.h"

#include <array>
#include <string>
#include <string_view>

namespace ritmora::online {

// January first.
inline constexpr std::array<std::string_view, 12> monthAbbreviations{
    "jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"};

// "{day} {mon}" of the local date of an ISO time, the day without a leading zero; "–" when the
// text is not a time.
std::string formatDayMonth(std::string_view isoTime, const UtcOffsetAt& offsetAt);

// "{day} {mon}" read from the numbers of a "2026-12-05" day text, with no time zone involved;
// a text that is not such a day is returned as it is.
std::string formatSeriesDay(std::string_view day);

// "{mon} {yy}" from a month key: "2026-12" -> "dez 26"; any other text is returned as it is.
std::string formatMonthLabel(std::string_view month);

// The local month key of the given instant (today's, when passed the wall clock).
std::string currentMonthKey(Instant now, const UtcOffsetAt& offsetAt);

} // namespace ritmora::online
