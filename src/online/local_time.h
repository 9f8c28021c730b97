#pragma once
// Instants, local calendar dates and ISO 8601 time texts. The local time zone is passed in as
// a function giving the offset from UTC at an instant (the system zone in the program, a fixed
// offset in tests), so every date rule can be checked exactly.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ritmora::online {

using Instant = std::chrono::sys_time<std::chrono::milliseconds>;
using UtcOffsetAt = std::function<std::chrono::minutes(Instant)>;

// A zone that is always the given offset from UTC (Brazil's zones have had no summer time
// since 2019).
UtcOffsetAt fixedUtcOffset(std::chrono::minutes offset);

struct LocalDate {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31

    friend bool operator==(const LocalDate&, const LocalDate&) = default;
};

LocalDate localDateAt(Instant time, const UtcOffsetAt& offsetAt);

// Days of a month of the Gregorian calendar: 28 to 31.
int daysInMonth(int year, int month);

// The month key: four-digit year, "-", two-digit month ("2026-03").
std::string monthKey(int year, int month);
inline std::string monthKey(const LocalDate& date) {
    return monthKey(date.year, date.month);
}

// Reads "2026-12-20T05:31:48.123Z" and its relatives: an offset "+hh:mm", "-hhmm" or "Z", any
// number of fraction digits, a blank instead of "T", or a date alone (midnight UTC). A time
// without an offset is taken as UTC. Anything else, or a date that does not exist, gives nothing.
std::optional<Instant> parseIsoTime(std::string_view text);

} // namespace ritmora::online
