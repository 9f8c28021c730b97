#pragma once
// The calendar the service counts by: instants as whole seconds since 1970 (UTC), and days and
// months of one fixed offset from UTC, Brasília's −03:00 by default (Brazil has had no summer
// time since 2019), so that "today" and a survey's month are the learners' own.

#include <cstdint>
#include <string>
#include <vector>

namespace ritmora::service {

using UnixSeconds = std::int64_t;

struct Calendar {
    int offsetMinutes = -180;

    // "2027-01-03": the day of an instant.
    std::string dayKey(UnixSeconds t) const;
    // "2027-01": the month of an instant.
    std::string monthKey(UnixSeconds t) const;
    // The first second of the day of an instant.
    UnixSeconds startOfDay(UnixSeconds t) const;
    // The day keys of the `count` days that end with the day of `t`, oldest first.
    std::vector<std::string> daysEndingAt(UnixSeconds t, int count) const;
    // The month key `monthsBack` months before the month of `t`.
    std::string monthKeyBefore(UnixSeconds t, int monthsBack) const;
};

// "2027-01-03T20:52:55Z".
std::string isoUtcTime(UnixSeconds t);

} // namespace ritmora::service
