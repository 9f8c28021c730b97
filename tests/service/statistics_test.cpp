/*
 * Checks the rules that turn stored figures into the statistics answer, without a database or a
 * server. StatisticsWindow::at fixes the time limits from one instant and a calendar, and
 * statisticsAnswer lays the facts out against that window as JSON. The facts are written by hand
 * here, in an order the answer must not simply copy.
 */
#include "rules/statistics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ritmora::service {
namespace {

constexpr UnixSeconds now = 1798770600; // 2027-01-01T02:30:00Z, 2026-12-31 in Brasília

// The score is promoters less detractors over all responses, passives included: 2, 0 and 1 give 1
// in 3, so 33, while 5, 2 and 1 give 4 in 8, so 50. A month without responses gives 0, with no
// division by zero.
TEST(ServiceStatistics, NetPromoterScoreIsPromotersLessDetractorsInPercentRounded) {
    const struct {
        std::int64_t promoters, passives, detractors;
        int nps;
    } cases[] = {{1, 0, 0, 100}, {0, 0, 1, -100}, {1, 1, 1, 0},  {2, 0, 1, 33}, {1, 0, 2, -33},
                 {1, 1, 0, 50},  {1, 6, 1, 0},    {5, 2, 1, 50}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        SurveyMonthFigures month;
        month.promoters = c.promoters;
        month.passives = c.passives;
        month.detractors = c.detractors;
        month.responses = c.promoters + c.passives + c.detractors;
        EXPECT_EQ(netPromoterScore(month), c.nps)
            << c.promoters << "/" << c.passives << "/" << c.detractors;
    }
    SurveyMonthFigures half; // 1 promoter in 8: 12.5 rounds away from zero
    half.promoters = 1;
    half.passives = 7;
    half.responses = 8;
    EXPECT_EQ(netPromoterScore(half), 13);
}

// The week is counted back from the instant itself, but today starts at local midnight, which is
// 03:00 UTC in Brasília. The first month is January, so that twelve months end with the current
// December.
TEST(ServiceStatistics, WindowCountsFromOneInstantInTheLearnersDays) {
    const auto window = StatisticsWindow::at(now, Calendar{-180});
    EXPECT_EQ(window.onlineSince, now - 120);
    EXPECT_EQ(window.weekStart, now - 7 * 86400);
    EXPECT_EQ(isoUtcTime(window.todayStart), "2026-12-31T03:00:00Z");
    ASSERT_EQ(window.days.size(), 30u);
    EXPECT_EQ(window.days.back(), "2026-12-31");
    EXPECT_EQ(window.firstMonth, "2026-01");
}

TEST(ServiceStatistics, AnswerFillsEveryDayOrdersSharesAndMarksWhoIsOnline) {
    const auto window = StatisticsWindow::at(now, Calendar{0});
    StatisticsFacts facts;
    facts.totals.installs = 4;
    // The fields are day, active, new and downloads. The first two entries are the last and first
    // days of the window; the third lies outside it and would raise the sum of active from 4 to
    // 13.
    facts.days = {{"2027-01-01", 3, 1, 2}, {"2026-12-03", 1, 1, 0}, {"2026-01-01", 9, 9, 9}};
    // The two unknown entries, 1 and 2, must merge into 3 and so move ahead of 0.7.0.
    facts.versions = {{"0.7.0", 1}, {std::nullopt, 1}, {"0.7.1", 3}, {std::nullopt, 2}};
    facts.people = {{"PY2ABC", 2, "0.7.1", "linux", now - 86400, now - 60},
                    {"PU2XYZ", 1, std::nullopt, std::nullopt, now - 86400, now - 121}};
    facts.months = {{"2027-01", 2, 1, 1, 0, 17}, {"2026-12", 1, 0, 0, 1, 3}};
    facts.latest = {{10, std::nullopt, now - 5, "0.7.1", ""}};

    const auto answer = statisticsAnswer(facts, window);
    EXPECT_EQ(answer["generatedAt"], "2027-01-01T02:30:00Z");
    EXPECT_EQ(answer["totals"]["installs"], 4);
    const auto& series = answer["series"];
    ASSERT_EQ(series.size(), 30u);
    EXPECT_EQ(series[0]["day"], "2026-12-03");
    EXPECT_EQ(series[0]["new"], 1);
    EXPECT_EQ(series[1]["active"], 0); // a day without figures
    EXPECT_EQ(series[29]["day"], "2027-01-01");
    EXPECT_EQ(series[29]["downloads"], 2);
    int sum = 0;
    for (const auto& day : series)
        sum += day["active"].get<int>();
    EXPECT_EQ(sum, 4); // the day outside the window is left out

    const auto& versions = answer["versions"];
    ASSERT_EQ(versions.size(), 3u);
    EXPECT_EQ(versions[0]["label"], "0.7.1");
    EXPECT_EQ(versions[1]["label"], "?"); // unknown versions counted together
    EXPECT_EQ(versions[1]["count"], 3);
    EXPECT_EQ(versions[2]["label"], "0.7.0");

    EXPECT_EQ(answer["people"][0]["online"], true);
    EXPECT_EQ(answer["people"][0]["os"], "linux");
    EXPECT_EQ(answer["people"][1]["online"], false);
    EXPECT_EQ(answer["people"][1]["version"], "");
    // A missing version becomes an empty string, but a missing system is left out altogether.
    EXPECT_FALSE(answer["people"][1].contains("os"));

    const auto& months = answer["nps"]["months"];
    ASSERT_EQ(months.size(), 2u);
    EXPECT_EQ(months[0]["month"], "2026-12"); // oldest first
    EXPECT_EQ(months[0]["nps"], -100);
    EXPECT_EQ(months[1]["nps"], 50);
    // Two responses with a sum of 17 average 8.5.
    EXPECT_DOUBLE_EQ(months[1]["average"].get<double>(), 8.5);
    EXPECT_TRUE(answer["nps"]["latest"][0]["callsign"].is_null());
}

} // namespace
} // namespace ritmora::service
