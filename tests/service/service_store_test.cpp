// The store's statements, the same ones on SQLite and on PostgreSQL.

#include "rules/retention.h"
#include "store/service_store.h"
#include "store_fixture.h"

#include <algorithm>
#include <random>

namespace ritmora::service::testing {
namespace {

constexpr UnixSeconds day = 86400;
constexpr UnixSeconds now = 1798770600; // 2027-01-01T02:30:00Z
// The offset is in minutes from UTC; Brasília, used further down, is -180.
const Calendar utc{0};

// Pads n to twelve digits, so 7 gives an id ending in 000000000007. The result has 36 characters
// and fits the buffer with its closing zero.
std::string installId(int n) {
    char id[40];
    std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012d", n);
    return id;
}

PingRequest ping(int n, std::optional<std::string> call = std::nullopt,
                 std::string version = "0.7.1", std::string os = "linux") {
    return PingRequest{installId(n), std::move(call), std::move(version), std::move(os)};
}

// Builds a valid upload whose fields follow from n: 27 gives the callsign PY7AB. The same callsign
// returns every 130 numbers, so rows must be told apart by installation. seconds is n itself,
// which lets a test see that it got the right row back.
RankingUpload upload(int n, std::int64_t score, int stages, std::optional<double> accuracy) {
    RankingUpload u;
    u.installId = installId(n);
    u.callsign = "PY" + std::to_string(n % 10) + "A" + std::string(1, char('A' + n % 26));
    u.score = score;
    u.stages = stages;
    u.accuracy = accuracy;
    u.seconds = n;
    u.version = "0.7.1";
    return u;
}

using ServiceStoreTest = StoreTest;

// now is 02:30 UTC, so the first two pings fall on 31 December and the last two on 1 January.
// Installation 1 is active once on each day but new only on the first; installation 2 is new on
// the second. Only one of the two gave a callsign, hence one entry in people.
TEST_P(ServiceStoreTest, PingsCountAnInstallationNewOnceAndActiveOncePerDay) {
    ServiceStore store(*connection, utc);
    store.recordPing(ping(1, "PY2ABC"), now - day - 100);
    store.recordPing(ping(1, "PY2ABC"), now - day - 50);
    store.recordPing(ping(1, "PY2ABC", "0.7.2"), now - 30); // the next day, a new version
    store.recordPing(ping(2), now - 10);

    const auto window = StatisticsWindow::at(now, utc);
    const StatisticsFacts facts = store.statistics(window);
    EXPECT_EQ(facts.totals.installs, 2);
    EXPECT_EQ(facts.totals.online, 2);
    EXPECT_EQ(facts.totals.onlineCallsigns, 1);
    EXPECT_EQ(facts.totals.callsigns, 1);
    EXPECT_EQ(facts.totals.new7d, 2);
    EXPECT_EQ(facts.totals.activeToday, 2);
    ASSERT_EQ(facts.days.size(), 2u);
    const auto byDay = [&](const std::string& key) {
        return *std::find_if(facts.days.begin(), facts.days.end(),
                             [&](const DayFigures& d) { return d.day == key; });
    };
    EXPECT_EQ(byDay("2026-12-31").active, 1);
    EXPECT_EQ(byDay("2026-12-31").fresh, 1);
    EXPECT_EQ(byDay("2027-01-01").active, 2);
    EXPECT_EQ(byDay("2027-01-01").fresh, 1);
    ASSERT_EQ(facts.people.size(), 1u);
    EXPECT_EQ(facts.people[0].version, "0.7.2");
    EXPECT_EQ(facts.people[0].firstSeen, now - day - 100);
    EXPECT_EQ(facts.people[0].lastSeen, now - 30);
}

// Installation 4 pinged five minutes ago, outside the two minutes that count as online, and has no
// callsign, so it counts as an installation but not among the people. Installation 1 is 40 days
// old: it drops out of the 7 and 30 day figures, yet still gives PY2ABC its second installation
// and its earliest access.
TEST_P(ServiceStoreTest, StatisticsGroupPeopleByCallsignAndCountOnlyRecentUseBySystem) {
    ServiceStore store(*connection, utc);
    store.recordPing(ping(1, "PY2ABC", "0.7.0", "windows"), now - 40 * day);
    store.recordPing(ping(2, "PY2ABC", "0.7.1", "linux"), now - 3 * day);
    store.recordPing(ping(3, "PU2XYZ", "0.7.1", "macos"), now - 60);
    store.recordPing(ping(4, std::nullopt, "0.7.1", "linux"), now - 5 * 60);

    const StatisticsFacts facts = store.statistics(StatisticsWindow::at(now, utc));
    EXPECT_EQ(facts.totals.installs, 4);
    EXPECT_EQ(facts.totals.online, 1);
    EXPECT_EQ(facts.totals.active7d, 3);
    EXPECT_EQ(facts.totals.active30d, 3);
    EXPECT_EQ(facts.totals.callsigns, 2);
    ASSERT_EQ(facts.people.size(), 2u);
    EXPECT_EQ(facts.people[0].callsign, "PU2XYZ"); // the latest access first
    EXPECT_EQ(facts.people[1].callsign, "PY2ABC");
    EXPECT_EQ(facts.people[1].installs, 2);
    EXPECT_EQ(facts.people[1].os, "linux"); // of the installation seen last
    EXPECT_EQ(facts.people[1].firstSeen, now - 40 * day);
    std::int64_t windows = 0;
    std::int64_t linux = 0;
    // The counts are added up by label, so the test does not depend on the order in which the
    // store returns the systems.
    for (const Share& share : facts.systems) {
        windows += share.label == "windows" ? share.count : 0;
        linux += share.label == "linux" ? share.count : 0;
    }
    EXPECT_EQ(windows, 0); // not used for 40 days
    EXPECT_EQ(linux, 2);
}

// Compares the order the database produces with the order ranksBefore gives to the same rows in
// memory. If the two ever differ, a row's place would depend on which of them was asked.
TEST_P(ServiceStoreTest, RankingIsOrderedAndNumberedAsTheRulesSay) {
    ServiceStore store(*connection, utc);
    // The fixed seed gives the same rows in every run and on both databases, so a failure can be
    // repeated.
    std::mt19937 random(27);
    std::vector<RankedEntry> expected;
    for (int n = 1; n <= 260; ++n) {
        // Few distinct figures, so that every tie-break is needed.
        const std::int64_t score = std::int64_t(random() % 6) * 100;
        const int stages = int(random() % 3);
        // No accuracy and an accuracy of 0.0 are both among the cases, because they are different
        // values to the ranking. Six scores, three stage counts and four accuracies make at most
        // 72 combinations for 260 rows, so many rows are parted by time or by what follows it.
        const int a = int(random() % 4);
        const std::optional<double> accuracy =
            a == 0 ? std::nullopt : std::optional<double>(a == 1 ? 0.0 : 1.0 / a);
        const UnixSeconds at = now - UnixSeconds(random() % 50);
        store.saveRankingRow(upload(n, score, stages, accuracy), at);
        RankedEntry entry;
        entry.installId = installId(n);
        entry.score = score;
        entry.stages = stages;
        entry.accuracy = accuracy;
        entry.reachedAt = at;
        expected.push_back(entry);
    }
    // std::sort does not keep equal elements in their order, so ranksBefore has to separate every
    // pair for this list to be definite.
    std::sort(expected.begin(), expected.end(), ranksBefore);

    const RankingPage page = store.rankingPage(installId(1));
    ASSERT_EQ(page.top.size(), std::size_t(rankingTopCount));
    for (std::size_t i = 0; i < page.top.size(); ++i) {
        EXPECT_EQ(page.top[i].installId, expected[i].installId) << i;
        EXPECT_EQ(page.top[i].position, int(i) + 1);
    }
    // own must carry the position in the whole ranking, also for a row that lies below the part
    // returned in top.
    for (int n : {1, 77, 150, 260}) {
        const RankingPage asked = store.rankingPage(installId(n));
        ASSERT_TRUE(asked.own.has_value()) << n;
        const auto at = std::find_if(expected.begin(), expected.end(), [&](const RankedEntry& e) {
            return e.installId == installId(n);
        });
        EXPECT_EQ(asked.own->position, int(at - expected.begin()) + 1) << n;
        EXPECT_EQ(asked.own->seconds, n);
    }
    EXPECT_FALSE(store.rankingPage(installId(999)).own.has_value());
}

// Both rows have equal figures, so the earlier time wins: now - 100 against now - 50. Saving the
// first row again at now - 10 must store the new practice time but not the new time of reaching,
// or the row would fall to second place.
TEST_P(ServiceStoreTest, ARowKeepsItsPlaceInATieUntilItsFiguresChange) {
    ServiceStore store(*connection, utc);
    store.saveRankingRow(upload(1, 500, 2, 0.8), now - 100);
    store.saveRankingRow(upload(2, 500, 2, 0.8), now - 50);
    // The same figures again, with more practice time: the first keeps its earlier time.
    RankingUpload again = upload(1, 500, 2, 0.8);
    again.seconds = 9999;
    store.saveRankingRow(again, now - 10);
    RankingPage page = store.rankingPage(installId(1));
    ASSERT_EQ(page.top.size(), 2u);
    EXPECT_EQ(page.top[0].installId, installId(1));
    EXPECT_EQ(page.top[0].seconds, 9999);
    // Reaching the same score anew (through a change of accuracy and back) counts from then.
    store.saveRankingRow(upload(1, 500, 2, 0.7), now - 5);
    store.saveRankingRow(upload(1, 500, 2, 0.8), now - 1);
    page = store.rankingPage(installId(1));
    // The first row now dates from now - 1, later than the other's now - 50.
    EXPECT_EQ(page.top[0].installId, installId(2));
    EXPECT_EQ(page.own->position, 2);
}

// Installation 2 had the higher score, so it would lead the page if its row were still there.
TEST_P(ServiceStoreTest, AWithdrawnRowLeavesTheRanking) {
    ServiceStore store(*connection, utc);
    store.saveRankingRow(upload(1, 10, 0, std::nullopt), now);
    store.saveRankingRow(upload(2, 20, 0, std::nullopt), now);
    store.removeRankingRow(RankingRemoval{installId(2)}, now);
    store.removeRankingRow(RankingRemoval{installId(3)}, now); // never ranked: nothing happens
    const RankingPage page = store.rankingPage(installId(2));
    ASSERT_EQ(page.top.size(), 1u);
    EXPECT_EQ(page.top[0].installId, installId(1));
    EXPECT_FALSE(page.own.has_value());
}

// The store and the window are given the same calendar, since days and months are settled in local
// time. In Brasília now is 23:30 on 31 December, and a day later it is 1 January, so the three
// answers fall into two months.
TEST_P(ServiceStoreTest, SurveyAnswersAreKeptWithTheirMonthAndDownloadsByPlatformAndDay) {
    const Calendar brasilia{-180};
    ServiceStore store(*connection, brasilia);
    // 02:30 UTC on 1 January is still December in Brasília.
    store.saveSurveyAnswer(SurveyPost{installId(1), 9, "Ótimo!", "PY2ABC", "0.7.1"}, now);
    store.saveSurveyAnswer(SurveyPost{installId(2), 6, "", std::nullopt, "0.7.1"}, now + day);
    store.saveSurveyAnswer(SurveyPost{installId(3), 8, "", std::nullopt, "0.7.1"}, now + day + 1);
    store.countDownload("linux", now);
    store.countDownload("linux", now + 1);
    store.countDownload("windows", now + day);

    // The window is taken one second after the last answer, so that everything saved lies before
    // it.
    const StatisticsFacts facts = store.statistics(StatisticsWindow::at(now + day + 2, brasilia));
    ASSERT_EQ(facts.months.size(), 2u);
    auto months = facts.months;
    // Months written as year and month sort as text in order of time.
    std::sort(months.begin(), months.end(),
              [](const auto& a, const auto& b) { return a.month < b.month; });
    EXPECT_EQ(months[0].month, "2026-12");
    EXPECT_EQ(months[0].promoters, 1);
    EXPECT_EQ(months[1].month, "2027-01");
    // January holds the scores 6 and 8: one detractor, one passive and a sum of 14. The 9 in
    // December is the promoter.
    EXPECT_EQ(months[1].responses, 2);
    EXPECT_EQ(months[1].passives, 1);
    EXPECT_EQ(months[1].detractors, 1);
    EXPECT_EQ(months[1].scoreSum, 14);
    ASSERT_EQ(facts.latest.size(), 3u);
    EXPECT_EQ(facts.latest[0].score, 8); // the latest first
    EXPECT_EQ(facts.latest[2].comment, "Ótimo!");
    EXPECT_EQ(facts.latest[2].callsign, "PY2ABC");
    EXPECT_EQ(facts.totals.downloads, 3);
    std::int64_t linuxClicks = 0;
    for (const Share& share : facts.downloads)
        linuxClicks += share.label == "linux" ? share.count : 0;
    EXPECT_EQ(linuxClicks, 2);
    std::int64_t clicksByDay = 0;
    for (const DayFigures& figures : facts.days)
        clicksByDay += figures.downloads;
    EXPECT_EQ(clicksByDay, 3);
    // A survey answer or a download is not a ping: nobody is counted as using the program.
    EXPECT_EQ(facts.totals.installs, 0);
}

// old lies one second beyond the retention time. Both installations last pinged then, but the
// second saved a ranking row a minute ago, and that counts as being heard from. Only the first is
// removed, together with its ranking row and its survey answer.
TEST_P(ServiceStoreTest, SweepRemovesInstallationsUnseenFor13MonthsWithEverythingKept) {
    ServiceStore store(*connection, utc);
    const UnixSeconds old = now - retentionSeconds - 1;
    store.recordPing(ping(1, "PY2OLD"), old);
    store.saveRankingRow(upload(1, 900, 3, 0.9), old);
    store.saveSurveyAnswer(SurveyPost{installId(1), 3, "antigo", "PY2OLD", "0.7.0"}, old);
    store.recordPing(ping(2, "PY2NEW"), old);
    store.saveRankingRow(upload(2, 100, 1, 0.5), now - 60); // heard from since: kept

    EXPECT_EQ(store.sweep(retentionCutoff(now), now).installations, 1);
    const RankingPage page = store.rankingPage(installId(1));
    ASSERT_EQ(page.top.size(), 1u);
    EXPECT_EQ(page.top[0].installId, installId(2));
    EXPECT_FALSE(page.own.has_value());
    auto window = StatisticsWindow::at(now, utc);
    // This sorts before any real month, so the old survey answer would show up if it were still
    // stored. With the usual first month the list would be empty either way and prove nothing.
    window.firstMonth = "0000-00";
    const StatisticsFacts facts = store.statistics(window);
    EXPECT_EQ(facts.totals.installs, 1);
    EXPECT_TRUE(facts.latest.empty());
    EXPECT_TRUE(facts.months.empty());
    ASSERT_EQ(facts.people.size(), 1u);
    EXPECT_EQ(facts.people[0].callsign, "PY2NEW");
    // Day-by-day activity beyond the charts' 30 days is gone too.
    const auto activity = connection->query("SELECT COUNT(*) FROM activity", {});
    EXPECT_EQ(activity.front().integer(0), 0);
    // A second sweep at the same instant finds nothing more to remove.
    EXPECT_EQ(store.sweep(retentionCutoff(now), now).installations, 0);
}

// Runs each of the tests above once per database. The string reaches SetUp as the parameter, and
// the PostgreSQL runs are skipped there when no server is named, unless one is required.
INSTANTIATE_TEST_SUITE_P(BothDatabases, ServiceStoreTest,
                         ::testing::Values(std::string("sqlite"), std::string("postgresql")),
                         kindName);

} // namespace
} // namespace ritmora::service::testing
