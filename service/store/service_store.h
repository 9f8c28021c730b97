#pragma once
// What the service keeps and reads back, over one SQL connection (SQLite or PostgreSQL; the
// same statements for both). Each call is one transaction. The instant and the calendar are
// passed in, so a test decides what "now" and "today" are.

#include "rules/calendar.h"
#include "rules/ranking_order.h"
#include "rules/requests.h"
#include "rules/statistics.h"
#include "store/sql_connection.h"

#include <optional>
#include <string>
#include <vector>

namespace ritmora::service {

struct RankingPage {
    std::vector<RankedEntry> top;   // ordered and numbered from 1
    std::optional<RankedEntry> own; // the asking installation's row, numbered
};

struct SweepResult {
    std::int64_t installations = 0; // removed with everything kept about them
};

class ServiceStore {
public:
    ServiceStore(SqlConnection& connection, Calendar calendar);

    // Upserts the installation (first and last ping, callsign, version, platform) and counts
    // it active today, and new today on its first ping.
    void recordPing(const PingRequest& ping, UnixSeconds now);

    // Upserts the installation's ranking row. The time the row reached its figures changes only
    // when score, stages or accuracy change.
    void saveRankingRow(const RankingUpload& upload, UnixSeconds now);
    void removeRankingRow(const RankingRemoval& removal, UnixSeconds now);
    RankingPage rankingPage(const std::string& installId, int topCount = rankingTopCount);

    // Keeps the answer with the month of `now`.
    void saveSurveyAnswer(const SurveyPost& post, UnixSeconds now);

    // One click on the maker's site for the platform.
    void countDownload(const std::string& platform, UnixSeconds now);

    StatisticsFacts statistics(const StatisticsWindow& window);

    // Removes every installation not heard from since `cutoff` with all its rows, and the
    // day-by-day activity older than the charts need.
    SweepResult sweep(UnixSeconds cutoff, UnixSeconds now);

    SqlConnection& connection() { return connection_; }

private:
    void touchInstallation(const std::string& installId, UnixSeconds now);

    SqlConnection& connection_;
    Calendar calendar_;
};

} // namespace ritmora::service
