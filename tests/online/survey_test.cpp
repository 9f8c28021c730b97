/*
 * Checks the monthly survey's rules with dates, records and random values passed in, so neither a
 * clock nor stored data is needed. scheduleSurvey turns today's date and the last record into this
 * month's record, and isSurveyDue then weighs that record against a date. Between runs the record
 * travels as JSON text, which must read back equal or be refused whole. An answer still pending
 * stays in the record when the month changes.
 */
#include "online/nps_category.h"
#include "online/survey_record.h"
#include "online/survey_schedule.h"

#include <gtest/gtest.h>
#include <string>

using namespace ritmora::online;

namespace {

// Returns the same value on each draw, so the expected day can be worked out by hand.
RandomSource fixed(double value) {
    return [value] { return value; };
}

const SurveyAnswer offlineAnswer{6, "Faltou som mais alto", std::nullopt, "0.7.1"};

} // namespace

// Both ends of each band are tested: 0 to 6, 7 to 8 and 9 to 10.
TEST(Survey, Categories) {
    const struct {
        int score;
        NpsCategory category;
    } cases[] = {{0, NpsCategory::detractor}, {6, NpsCategory::detractor},
                 {7, NpsCategory::passive},   {8, NpsCategory::passive},
                 {9, NpsCategory::promoter},  {10, NpsCategory::promoter}};
    for (const auto& c : cases)
        EXPECT_EQ(npsCategory(c.score), c.category) << c.score;
}

// Applies only when there is no earlier record. The day is start + floor(random x days left), with
// start three days ahead: on 10 November that is 13 + floor(0.999 x 18) = 13 + 17 = 30. A skipped
// month is stored as done, with its last day as the day.
TEST(Survey, FirstStartDrawsFromThreeDaysAheadOrSkipsTheMonth) {
    const struct {
        LocalDate today;
        double random;
        int day;
        bool done;
    } cases[] = {
        {{2026, 11, 28}, 0.0, 30, true},  // 28 + 3 is past a 30-day month: skipped
        {{2026, 11, 27}, 0.0, 30, false}, // exactly the last day is still possible
        {{2026, 11, 27}, 0.999, 30, false},
        {{2026, 11, 10}, 0.0, 13, false}, // 13 to 30
        {{2026, 11, 10}, 0.999, 30, false},
        {{2026, 11, 10}, 0.5, 22, false}, // 13 + floor(0.5 x 18)
        {{2026, 12, 29}, 0.0, 31, true},
        {{2027, 2, 26}, 0.0, 28, true},    // 29 > 28
        {{2028, 2, 26}, 0.999, 29, false}, // leap year: the 29th is there
        {{2026, 1, 1}, 0.999, 31, false},
        {{2026, 11, 10}, 1.0, 30, false}, // a source that returns 1 stays inside the month
        {{2026, 11, 10}, -0.2, 13, false},
    };
    for (const auto& c : cases) {
        // Out-of-range random values are held inside the window: 1.0 would give 13 + 18 = 31 and
        // ends as 30, and -0.2 would fall before the 13th and ends as 13.
        const SurveyRecord r = scheduleSurvey(c.today, std::nullopt, fixed(c.random));
        EXPECT_EQ(r.month, monthKey(c.today));
        EXPECT_EQ(r.day, c.day) << c.today.month << "/" << c.today.day << " " << c.random;
        EXPECT_EQ(r.done, c.done) << c.today.month << "/" << c.today.day;
        EXPECT_FALSE(r.pending);
    }
}

// Once a record exists the three-day wait no longer applies and the whole month is open, so 28
// November can draw day 1, which is already past and thus due at once. `done` goes back to false
// while the unsent answer is carried over.
TEST(Survey, ANewMonthDrawsAnyDayAndKeepsThePendingAnswer) {
    const SurveyRecord october{"2026-10", 30, true, offlineAnswer};
    const struct {
        LocalDate today;
        double random;
        int day;
    } cases[] = {{{2026, 11, 5}, 0.0, 1},   {{2026, 11, 5}, 0.999, 30}, {{2026, 12, 31}, 0.999, 31},
                 {{2027, 2, 1}, 0.999, 28}, {{2028, 2, 1}, 0.999, 29},  {{2026, 11, 28}, 0.0, 1}};
    for (const auto& c : cases) {
        const SurveyRecord r = scheduleSurvey(c.today, october, fixed(c.random));
        EXPECT_EQ(r, (SurveyRecord{monthKey(c.today), c.day, false, offlineAnswer}));
    }
    // A record of a later month (the clock went back) is replaced the same way.
    const SurveyRecord future{"2027-05", 3, true, std::nullopt};
    EXPECT_EQ(scheduleSurvey({2026, 11, 5}, future, fixed(0)),
              (SurveyRecord{"2026-11", 1, false, std::nullopt}));
}

TEST(Survey, ThisMonthsRecordIsKeptAsItIs) {
    const SurveyRecord current{"2026-11", 14, true, offlineAnswer};
    // A fresh draw with 0.999 would give day 30 and clear `done`, so getting 14 and true back
    // shows that nothing was drawn. Without this, a learner could be asked twice in a month.
    EXPECT_EQ(scheduleSurvey({2026, 11, 20}, current, fixed(0.999)), current);
}

TEST(Survey, DueFromTheDrawnDayOfItsMonthUntilSettled) {
    const SurveyRecord r{"2026-11", 14, false, std::nullopt};
    EXPECT_FALSE(isSurveyDue(r, {2026, 11, 13}));
    EXPECT_TRUE(isSurveyDue(r, {2026, 11, 14}));
    EXPECT_TRUE(isSurveyDue(r, {2026, 11, 30})); // opened after the drawn day
    EXPECT_FALSE(isSurveyDue(r, {2026, 12, 14}));
    // Same month number and a day past the 14th, but another year: the whole month key has to
    // match.
    EXPECT_FALSE(isSurveyDue(r, {2025, 11, 20}));
    EXPECT_FALSE(isSurveyDue({"2026-11", 14, true, std::nullopt}, {2026, 11, 20}));
    // A skipped first month is never due, not even on its last day.
    const SurveyRecord skipped = scheduleSurvey({2026, 11, 28}, std::nullopt, fixed(0));
    // The skipped record holds day 30, which today reaches, so only its `done` flag keeps the
    // survey from being due.
    EXPECT_FALSE(isSurveyDue(skipped, {2026, 11, 30}));
}

// The text is compared exactly, then read back. An empty comment stays an empty string, whereas an
// absent callsign is written as null.
TEST(Survey, RecordJsonRoundTripsInFieldOrder) {
    const SurveyRecord withAnswer{"2026-11", 14, true,
                                  SurveyAnswer{9, "", std::string("PY2ABC"), "0.7.1"}};
    EXPECT_EQ(writeSurveyRecord(withAnswer),
              R"({"month":"2026-11","day":14,"done":true,"pending":{"score":9,"comment":"",)"
              R"("callsign":"PY2ABC","version":"0.7.1"}})");
    const SurveyRecord offline{"2026-11", 3, false, offlineAnswer};
    EXPECT_EQ(writeSurveyRecord(offline),
              R"({"month":"2026-11","day":3,"done":false,"pending":{"score":6,)"
              R"("comment":"Faltou som mais alto","callsign":null,"version":"0.7.1"}})");
    for (const SurveyRecord& r : {withAnswer, offline, SurveyRecord{"2027-01", 31, false, {}}})
        EXPECT_EQ(readSurveyRecord(writeSurveyRecord(r)), r);
}

// One bad field refuses the whole record, even when the fault lies only in the pending answer. The
// huge days guard against narrowing: 4294967297 is 2^32 + 1 and would wrap to a believable day 1
// in 32 bits.
TEST(Survey, UnreadableRecordsReadAsNone) {
    for (
        const char* text :
        {"", "não é json", "[]", "null", R"({"month":"2026-11","day":3})",
         R"({"month":"2026-11","day":"3","done":false})",
         R"({"month":"2026-13","day":3,"done":false})", R"({"month":"26-11","day":3,"done":false})",
         R"({"month":"2026-11","day":0,"done":false})",
         R"({"month":"2026-11","day":32,"done":false})",
         R"({"month":"2026-11","day":4294967297,"done":false})",
         R"({"month":"2026-11","day":1e300,"done":false})",
         R"({"month":"2026-11","day":18446744073709551615,"done":false})",
         R"({"month":"2026-11","day":3,"done":false,"pending":{"score":3.6e79,"comment":"","version":"0.7.1"}})",
         R"({"month":"2026-11","day":3,"done":false,"pending":{"score":5,"comment":null,"version":"0.7.1"}})",
         R"({"month":"2026-11","day":3,"done":false,"pending":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})",
         R"({"month":"2026-11","day":3,"done":false,"pending":{"score":11,"comment":"","version":"0.7.1"}})",
         R"({"month":"2026-11","day":3,"done":false,"pending":{"score":5,"version":"0.7.1"}})"})
        EXPECT_FALSE(readSurveyRecord(text)) << text;
    // Reading text nested this deep must end in a plain refusal and not exhaust the stack. The
    // message stands in for the 100 000 characters.
    EXPECT_FALSE(readSurveyRecord(std::string(100000, '['))) << "nested 100 000 deep";
    // A missing callsign reads as none, like null.
    const auto r = readSurveyRecord(
        R"({"month":"2026-11","day":3,"done":false,"pending":{"score":5,"comment":"x","version":"0.7.1"}})");
    // Stops the test here if either level is empty, as the next line dereferences both.
    ASSERT_TRUE(r && r->pending);
    EXPECT_FALSE(r->pending->callsign);
}
