/*
 * Pins the text the ranking shows for a practice time and for an operator's name.
 */
#include "online/practice_time.h"
#include "online/ranking_row.h"

#include <gtest/gtest.h>

using namespace ritmora::online;

TEST(PracticeTime, RoundsMinutesWithinTheHour) {
    const struct {
        long long seconds;
        const char* text;
    } cases[] = {{0, "0 min"},      {29, "0 min"},       {30, "1 min"},
                 {3599, "60 min"},  {3600, "1h 0min"},   {3660, "1h 1min"},
                 {7529, "2h 5min"}, {36000, "10h 0min"}, {-90, "0 min"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatPracticeTime(c.seconds), c.text) << c.seconds;
}

TEST(RankingRow, DisplayNamePrefersTheCallsign) {
    RankingRow row;
    row.call = "PY2ABC";
    row.name = "Ana";
    EXPECT_EQ(rankDisplayName(row), "PY2ABC");
    row.call.reset();
    EXPECT_EQ(rankDisplayName(row), "Ana");
    // An empty callsign falls through to the name just as an unset one does.
    row.call = "";
    EXPECT_EQ(rankDisplayName(row), "Ana");
    row.name = "";
    EXPECT_EQ(rankDisplayName(row), "—");
    row.name.reset();
    row.call.reset();
    EXPECT_EQ(rankDisplayName(row), "—");
}
