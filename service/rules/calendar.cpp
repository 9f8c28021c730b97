/*
 * Turns Unix times into day and month keys for a fixed offset from UTC, with no daylight saving.
 * The offset is added first, the result is divided into whole days since 1970, and the day number
 * is converted to a date. Keys are zero-padded, so for four-digit years text order is date order.
 */
#include "rules/calendar.h"

#include <chrono>
#include <cstdio>

namespace ritmora::service {

namespace {

constexpr UnixSeconds secondsPerDay = 86400;

// Rounds down where "/" rounds towards zero, so times before 1970 fall in the right day: -1 second
// gives day -1, not 0.
UnixSeconds floorDiv(UnixSeconds a, UnixSeconds b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

std::chrono::year_month_day dateOfLocalDay(UnixSeconds localDay) {
    return std::chrono::year_month_day(std::chrono::sys_days(std::chrono::days(localDay)));
}

std::string dayText(const std::chrono::year_month_day& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()));
    return text;
}

std::string monthText(int year, unsigned month) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u", year, month);
    return text;
}

} // namespace

std::string Calendar::dayKey(UnixSeconds t) const {
    const UnixSeconds local = t + UnixSeconds(offsetMinutes) * 60;
    return dayText(dateOfLocalDay(floorDiv(local, secondsPerDay)));
}

std::string Calendar::monthKey(UnixSeconds t) const {
    return dayKey(t).substr(0, 7);
}

// Rounds down in local time, then takes the offset off again. With -180 minutes, t = 0 is local
// -10800, day -1, and the result is -86400 + 10800 = -75600.
UnixSeconds Calendar::startOfDay(UnixSeconds t) const {
    const UnixSeconds offset = UnixSeconds(offsetMinutes) * 60;
    return floorDiv(t + offset, secondsPerDay) * secondsPerDay - offset;
}

// Oldest day first, with the day of `t` last; a count of 0 gives an empty list.
std::vector<std::string> Calendar::daysEndingAt(UnixSeconds t, int count) const {
    const UnixSeconds lastDay = floorDiv(t + UnixSeconds(offsetMinutes) * 60, secondsPerDay);
    std::vector<std::string> days;
    days.reserve(std::size_t(count));
    for (int k = count - 1; k >= 0; --k)
        days.push_back(dayText(dateOfLocalDay(lastDay - k)));
    return days;
}

// Counts months from year 0, so borrowing across years needs no special case: January 2024 less
// one is 24287, which is 2023 * 12 + 11, hence "2023-12".
std::string Calendar::monthKeyBefore(UnixSeconds t, int monthsBack) const {
    const UnixSeconds local = t + UnixSeconds(offsetMinutes) * 60;
    const auto date = dateOfLocalDay(floorDiv(local, secondsPerDay));
    const int months = int(date.year()) * 12 + int(unsigned(date.month())) - 1 - monthsBack;
    return monthText(months / 12, unsigned(months % 12 + 1));
}

std::string isoUtcTime(UnixSeconds t) {
    const UnixSeconds day = floorDiv(t, secondsPerDay);
    const UnixSeconds second = t - day * secondsPerDay;
    const std::string date = dayText(dateOfLocalDay(day));
    char text[32];
    std::snprintf(text, sizeof text, "%sT%02d:%02d:%02dZ", date.c_str(), int(second / 3600),
                  int(second / 60 % 60), int(second % 60));
    return text;
}

} // namespace ritmora::service
