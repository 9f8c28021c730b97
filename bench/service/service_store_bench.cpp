// The ranking page and the administrator's statistics over a store of 100 000 installations
// with a year of use behind them (what the store keeps of a year: every installation's first
// and last ping, the day-by-day activity of the charts' 30 days, a year of daily figures and
// downloads, 100 000 ranking rows and 12 000 survey answers), on SQLite and on PostgreSQL
// (when RITMORA_TEST_POSTGRES names a server).

#include "store/migrations.h"
#include "store/open_connection.h"
#include "store/service_store.h"
#include "store_fixture.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>

using namespace ritmora::service;

namespace {

// Must stay above 95992 for fill to write all 12000 survey answers, as it gives one to every
// eighth installation.
constexpr int installations = 100000;
// A fixed instant instead of the clock: with the fixed random seed, every run fills and queries
// the same data.
constexpr UnixSeconds now = 1798770600;
constexpr UnixSeconds day = 86400;
const Calendar calendar{-180};

// Laid out as a UUID, 36 characters: 255 gives 000000ff-0000-4000-8000-000000000255. The decimal
// number starts at offset 24, where rankingPage reads it back.
std::string installId(int n) {
    char id[40];
    std::snprintf(id, sizeof id, "%08x-0000-4000-8000-%012d", n, n);
    return id;
}

// The connection is declared last so that it closes before its database is let go of.
struct Filled {
    std::unique_ptr<ritmora::service::testing::TestDatabase> database;
    std::unique_ptr<SqlConnection> connection;
};

// Expects migrated, empty tables. The random numbers are reduced with % and not with the library's
// distributions, whose results differ between implementations.
void fill(SqlConnection& c) {
    std::mt19937 random(2027);
    const char* versions[] = {"0.7.1", "0.7.0", "0.6.9", "0.6.2"};
    const char* systems[] = {"windows", "linux", "macos"};
    // One transaction for all the rows; committing each insert by itself would make the filling
    // far slower.
    inTransaction(c, true, [&] {
        for (int n = 0; n < installations; ++n) {
            const UnixSeconds first = now - UnixSeconds(random() % (365 * day));
            // The last ping falls between the first and now, both included. The + 1 keeps the
            // divisor above zero when the first ping is at now itself.
            const UnixSeconds last = first + UnixSeconds(random() % std::uint32_t(now - first + 1));
            // Three in five installations have a call sign. Two neighbours can share n / 2, but
            // their digits differ: 10 gives PY2A5 and 11 gives PY3A5.
            const SqlValue call =
                n % 5 < 3 ? SqlValue("PY" + std::to_string(n % 9 + 1) + "A" + std::to_string(n / 2))
                          : SqlValue(nullptr);
            c.execute("INSERT INTO installations (id, last_contact, first_ping, last_ping, "
                      "callsign, version, os) VALUES ($1, $2, $3, $2, $4, $5, $6)",
                      {installId(n), last, first, call, std::string(versions[n % 4]),
                       std::string(systems[n % 3])});
            // One activity row every third day, from 31 days back or from the first ping if later:
            // at most 11 rows. An installation last seen before that span gets none.
            for (UnixSeconds d = std::max(first, now - 31 * day); d <= last; d += 3 * day)
                c.execute("INSERT INTO activity (install_id, day) VALUES ($1, $2) "
                          "ON CONFLICT DO NOTHING",
                          {installId(n), calendar.dayKey(d)});
            // A whole percentage from 0 to 100, stored as a fraction in both accuracy columns.
            const int a = int(random() % 101);
            c.execute("INSERT INTO ranking (install_id, callsign, name, score, stages, accuracy, "
                      "accuracy_rank, seconds, version, reached_at, updated_at) VALUES "
                      "($1, $2, NULL, $3, $4, $5, $5, $6, '0.7.1', $7, $7)",
                      {installId(n), call, std::int64_t(random() % 20000),
                       std::int64_t(random() % 30), double(a) / 100.0,
                       std::int64_t(random() % 360000), last});
            if (n % 8 == 0 && n < 8 * 12000)
                c.execute(
                    "INSERT INTO survey_answers (install_id, month, score, comment, "
                    "callsign, version, created_at) VALUES ($1, $2, $3, 'bom', NULL, "
                    "'0.7.1', $4)",
                    {installId(n), calendar.monthKey(last), std::int64_t(random() % 11), last});
        }
        // Each pass is one day further back, starting with the day of now.
        for (int d = 0; d < 365; ++d) {
            const std::string key = calendar.dayKey(now - d * day);
            c.execute("INSERT INTO daily (day, active, fresh, downloads) VALUES ($1, $2, $3, $4)",
                      {key, std::int64_t(3000 + random() % 500), std::int64_t(270 + random() % 30),
                       std::int64_t(40)});
            for (const char* platform : systems)
                c.execute("INSERT INTO downloads (platform, day, clicks) VALUES ($1, $2, 13)",
                          {std::string(platform), key});
        }
    });
    // Gathers the planner's statistics once the tables are full, so that queries are planned for
    // their real sizes.
    c.runScript("ANALYZE");
}

// The library may call a benchmark function several times, so each kind is filled once and kept
// until the program ends. The kind must have passed databaseAvailable, as main checks, because the
// database is used here without a test. References into the map stay valid when another kind is
// added.
Filled& filled(const std::string& kind) {
    static std::map<std::string, Filled> stores;
    auto it = stores.find(kind);
    if (it == stores.end()) {
        Filled f;
        f.database = ritmora::service::testing::makeTestDatabase(kind);
        f.connection = openConnection(f.database->address());
        migrate(*f.connection);
        fill(*f.connection);
        it = stores.emplace(kind, std::move(f)).first;
    }
    return it->second;
}

void rankingPage(benchmark::State& state, const std::string& kind) {
    ServiceStore store(*filled(kind).connection, calendar);
    // The last row: the most rows are ranked before it.
    int lowest = 0;
    {
        // Ascending order puts the weakest row first, comparing score, then stages, then accuracy.
        // This lookup runs before the timed loop.
        const auto rows = filled(kind).connection->query(
            "SELECT install_id FROM ranking ORDER BY score, stages, accuracy_rank LIMIT 1", {});
        lowest = std::stoi(rows.front().text(0).substr(24));
    }
    for (auto _ : state) {
        const RankingPage page = store.rankingPage(installId(lowest));
        // The installation was read from the ranking table, so the page is expected to hold its
        // own row.
        benchmark::DoNotOptimize(page.own->position);
    }
}

void statistics(benchmark::State& state, const std::string& kind) {
    ServiceStore store(*filled(kind).connection, calendar);
    // Built from the fixed now, so that the window covers the days that fill wrote.
    const auto window = StatisticsWindow::at(now, calendar);
    for (auto _ : state) {
        // The time covers both the queries and turning their facts into the answer.
        const StatisticsFacts facts = store.statistics(window);
        const auto answer = statisticsAnswer(facts, window);
        benchmark::DoNotOptimize(answer.size());
    }
}

} // namespace

int main(int argc, char** argv) {
    // Registered at run time, since only then is it known which databases can be reached; a
    // missing one is reported and passed over without failing the run.
    for (const std::string kind : {"sqlite", "postgresql"}) {
        if (!ritmora::service::testing::databaseAvailable(kind)) {
            std::fprintf(stderr, "%s\n", ritmora::service::testing::skipReason(kind).c_str());
            continue;
        }
        // The kind is captured by value because the loop variable is gone when the benchmarks run.
        // Filling waits for the first run, so a kind left out by a filter costs nothing.
        benchmark::RegisterBenchmark(("ranking_page_of_100000/" + kind).c_str(),
                                     [kind](benchmark::State& s) { rankingPage(s, kind); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("statistics_of_100000_installations/" + kind).c_str(),
                                     [kind](benchmark::State& s) { statistics(s, kind); })
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
