/*
 * Turns one UTC instant into day and month keys at a fixed offset, chosen so that the two offsets
 * used disagree about the day, the month and the year.
 */
#include "rules/calendar.h"

#include <gtest/gtest.h>

namespace ritmora::service {
namespace {

// 2027-01-01T02:30:00Z: still the last day of 2026 in Brasília.
constexpr UnixSeconds newYearUtc = 1798770600;

TEST(ServiceCalendar, CountsDaysAndMonthsAtItsOffset) {
    // The offset is in minutes, negative to the west: -180 moves 02:30 back to 23:30 of the day
    // before.
    const Calendar brasilia{-180};
    const Calendar utc{0};
    EXPECT_EQ(brasilia.dayKey(newYearUtc), "2026-12-31");
    EXPECT_EQ(brasilia.monthKey(newYearUtc), "2026-12");
    EXPECT_EQ(utc.dayKey(newYearUtc), "2027-01-01");
    EXPECT_EQ(isoUtcTime(newYearUtc), "2027-01-01T02:30:00Z");
    // Midnight in Brasília is 03:00 UTC.
    EXPECT_EQ(isoUtcTime(brasilia.startOfDay(newYearUtc)), "2026-12-31T03:00:00Z");
    EXPECT_EQ(isoUtcTime(utc.startOfDay(newYearUtc)), "2027-01-01T00:00:00Z");
}

TEST(ServiceCalendar, ListsTheDaysOfTheSeriesAcrossMonthAndYearEnds) {
    const Calendar utc{0};
    // The last day is included in the count, so 30 days reach back 29 from 1 January, to 3
    // December.
    const auto days = utc.daysEndingAt(newYearUtc, 30);
    ASSERT_EQ(days.size(), 30u);
    EXPECT_EQ(days.front(), "2026-12-03");
    EXPECT_EQ(days.back(), "2027-01-01");
    EXPECT_EQ(utc.monthKeyBefore(newYearUtc, 0), "2027-01");
    EXPECT_EQ(utc.monthKeyBefore(newYearUtc, 1), "2026-12");
    EXPECT_EQ(utc.monthKeyBefore(newYearUtc, 11), "2026-02");
    EXPECT_EQ(utc.monthKeyBefore(newYearUtc, 13), "2025-12");
}

} // namespace
} // namespace ritmora::service
