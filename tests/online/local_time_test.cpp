/*
 * Checks the calendar helpers under the online labels: month lengths, the local date of an
 * instant, month keys and the parsing of ISO times. A local date comes from asking a callable for
 * the offset at that instant and shifting by it. Parsing returns an optional, empty for text that
 * is not a complete, valid time.
 */
#include "online/local_time.h"

#include <gtest/gtest.h>

using namespace ritmora::online;
using namespace std::chrono;

namespace {

// Builds the expected instants with the standard calendar, so the parser is not checked against
// itself.
Instant utc(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s} +
           milliseconds{ms};
}

} // namespace

TEST(LocalTime, DaysInMonthFollowTheGregorianCalendar) {
    const struct {
        int year, month, days;
    } cases[] = {{2026, 1, 31}, {2026, 4, 30}, {2026, 2, 28}, {2028, 2, 29},
                 {2100, 2, 28}, {2000, 2, 29}, {2026, 12, 31}};
    // 2100 and 2000 cover the century rule: a century is a leap year only when 400 divides it.
    for (const auto& c : cases)
        EXPECT_EQ(daysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(LocalTime, LocalDateShiftsByTheOffset) {
    const Instant newYearUtc = utc(2027, 1, 1, 2, 30);
    EXPECT_EQ(localDateAt(newYearUtc, fixedUtcOffset(hours{-3})), (LocalDate{2026, 12, 31}));
    EXPECT_EQ(localDateAt(newYearUtc, fixedUtcOffset(hours{0})), (LocalDate{2027, 1, 1}));
    EXPECT_EQ(localDateAt(utc(2026, 12, 31, 22), fixedUtcOffset(hours{3})),
              (LocalDate{2027, 1, 1}));
    // The zone is asked about the instant in question, not about some fixed moment.
    const UtcOffsetAt summerTime = [](Instant t) {
        return t < utc(2026, 6, 1) ? minutes{0} : minutes{60};
    };
    // 23:30 on 31 May has offset 0 and stays on that day; a day later the 60 minutes carry 23:30
    // to 00:30 on 2 June.
    EXPECT_EQ(localDateAt(utc(2026, 5, 31, 23, 30), summerTime), (LocalDate{2026, 5, 31}));
    EXPECT_EQ(localDateAt(utc(2026, 6, 1, 23, 30), summerTime), (LocalDate{2026, 6, 2}));
    EXPECT_EQ(monthKey(LocalDate{2026, 3, 9}), "2026-03");
}

TEST(LocalTime, ReadsIsoTimes) {
    const struct {
        const char* text;
        Instant time;
    } cases[] = {
        {"2026-12-20T05:31:48.123Z", utc(2026, 12, 20, 5, 31, 48, 123)},
        {"2026-12-20T05:31:48Z", utc(2026, 12, 20, 5, 31, 48)},
        {"2026-12-20T05:31:48.1234567Z", utc(2026, 12, 20, 5, 31, 48, 123)},
        {"2026-12-20T05:31:48.5Z", utc(2026, 12, 20, 5, 31, 48, 500)},
        {"2026-12-20T02:31:48-03:00", utc(2026, 12, 20, 5, 31, 48)},
        {"2026-12-20T11:01:48+0530", utc(2026, 12, 20, 5, 31, 48)},
        {"2026-12-20 05:31:48+00:00", utc(2026, 12, 20, 5, 31, 48)},
        {"2026-12-20T05:31", utc(2026, 12, 20, 5, 31)},
        {"2026-12-20", utc(2026, 12, 20)},
        {"2028-02-29T00:00:00Z", utc(2028, 2, 29)},
    };
    // An offset is subtracted to reach UTC: 11:01:48 at +0530 is 05:31:48. Without a zone the time
    // counts as UTC, and a date alone means midnight.
    for (const auto& c : cases) {
        const auto parsed = parseIsoTime(c.text);
        // Stops here on a refusal, because the next line dereferences the optional.
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.time) << c.text;
    }
}

TEST(LocalTime, RefusesWhatIsNotATime) {
    // Near misses: a day that 2027 lacks, hour 24, minute 61, a point with no digits, trailing
    // text and an offset cut short.
    for (const char* text : {"", "agora", "2026-12", "2026-13-01", "2027-02-29", "2026-12-20T",
                             "2026-12-20T24:00:00Z", "2026-12-20T05:61Z", "2026-12-20T05:31:48.Z",
                             "2026-12-20T05:31:48Zx", "2026-12-20T05:31:48+3", "20261220"})
        EXPECT_FALSE(parseIsoTime(text)) << text;
}
