/*
 * Checks the dashboard's short Portuguese labels: relative times against a fixed present, day and
 * month names, and the current month's key. Instants pass through a UTC offset before their day is
 * read, while plain series days and months are read from their digits alone. Text that cannot be
 * read gives a dash for instants and comes back unchanged for series labels.
 */
#include "online/date_labels.h"
#include "online/relative_time.h"

#include <gtest/gtest.h>

using namespace ritmora::online;
using namespace std::chrono;

namespace {

// A fixed present, so the expected texts don't depend on when the tests run.
const Instant now = sys_days{year{2026} / 12 / 20} + hours{5} + minutes{30};

} // namespace

TEST(DashboardLabels, RelativeTimeRoundsStepByStep) {
    const struct {
        milliseconds ago;
        const char* text;
    } cases[] = {
        {seconds{0}, "agora"},          {seconds{59}, "agora"},
        {milliseconds{59499}, "agora"}, {milliseconds{59500}, "há 1 min"},
        {seconds{90}, "há 2 min"},      {seconds{3569}, "há 59 min"},
        {seconds{3570}, "há 1 h"},      {minutes{90}, "há 2 h"},
        {hours{23}, "há 23 h"},         {hours{23} + minutes{31}, "ontem"},
        {hours{30}, "ontem"},           {hours{36}, "há 2 dias"},
        {hours{60}, "há 3 dias"},       {days{45}, "há 45 dias"},
        {-hours{2}, "agora"}, // a clock behind the service's
    };
    // Each unit is rounded half up from the one before: 3570 s is 59.5 min, so 60 min, so 1 h.
    // Likewise 23 h 31 min is 23.52 h, so 24 h, which reads as yesterday.
    for (const auto& c : cases)
        EXPECT_EQ(relativeTime(now - c.ago, now), c.text) << c.ago.count();
    EXPECT_EQ(relativeTime("2026-12-20T04:00:00Z", now), "há 2 h");
    EXPECT_EQ(relativeTime("ontem", now), "–");
}

TEST(DashboardLabels, DayAndMonthLabels) {
    const UtcOffsetAt brasilia = fixedUtcOffset(hours{-3});
    EXPECT_EQ(formatDayMonth("2026-12-05T12:00:00Z", brasilia), "5 dez");
    // 01:30 UTC less three hours is 22:30 on the 4th.
    EXPECT_EQ(formatDayMonth("2026-12-05T01:30:00Z", brasilia), "4 dez");
    EXPECT_EQ(formatDayMonth("2026-12-05T01:30:00Z", fixedUtcOffset(hours{0})), "5 dez");
    EXPECT_EQ(formatDayMonth("2026-01-01T02:00:00Z", brasilia), "31 dez");
    EXPECT_EQ(formatDayMonth("", brasilia), "–");

    const struct {
        const char* in;
        const char* out;
    } seriesDays[] = {{"2026-12-05", "5 dez"},
                      {"2026-03-31", "31 mar"},
                      {"2026-01-10", "10 jan"},
                      {"2026-13-01", "2026-13-01"},
                      {"ontem", "ontem"}},
      months[] = {{"2026-12", "dez 26"},
                  {"2005-01", "jan 05"},
                  {"2026-05", "mai 26"},
                  {"2026-00", "2026-00"},
                  {"", ""}};
    for (const auto& c : seriesDays)
        EXPECT_EQ(formatSeriesDay(c.in), c.out);
    for (const auto& c : months)
        EXPECT_EQ(formatMonthLabel(c.in), c.out);

    // The series day is read by its numbers: no zone can move it.
    EXPECT_EQ(formatSeriesDay("2026-12-01"), "1 dez");
    // 02:00 UTC on 1 January is still 23:00 on 31 December at UTC-3, so month and year both
    // differ.
    const Instant newYear = sys_days{year{2027} / 1 / 1} + hours{2};
    EXPECT_EQ(currentMonthKey(newYear, brasilia), "2026-12");
    EXPECT_EQ(currentMonthKey(newYear, fixedUtcOffset(hours{0})), "2027-01");
}
