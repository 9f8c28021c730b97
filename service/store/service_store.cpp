/*
 * Maps the service's requests to SQL over a borrowed connection, which must outlive the store.
 * Uploads, removals and survey posts first touch the installation row that their tables refer to,
 * and pings upsert it themselves. Pings and downloads also add to the running totals in daily,
 * which statistics later reads beside live counts. Each public operation that runs several
 * statements wraps them in one transaction, and sweep deletes installations that have been silent
 * too long along with their rows.
 */
#include "store/service_store.h"

#include "rules/retention.h"

namespace ritmora::service {

namespace {

// A missing value becomes NULL, while an empty string is stored as an empty string.
SqlValue textOrNull(const std::optional<std::string>& text) {
    return text ? SqlValue(*text) : SqlValue(nullptr);
}

SqlValue realOrNull(const std::optional<double>& value) {
    return value ? SqlValue(*value) : SqlValue(nullptr);
}

// A row without accuracy ranks below every accuracy (see ranking_order.h).
double accuracyRank(const std::optional<double>& accuracy) {
    // A number is stored instead of NULL because SQL never finds NULL equal to NULL, and both the
    // reached_at comparison and the position count test this column for equality.
    return accuracy.value_or(-1.0);
}

// entryOf reads these columns by index, so the order here and the indexes there must change
// together. accuracy_rank stands last, at index 8, and is read only by rankingPage.
const std::string rankingColumns =
    "install_id, callsign, name, score, stages, accuracy, seconds, reached_at, accuracy_rank";

// Leaves the position unset; rankingPage fills it in, since it depends on the other rows.
RankedEntry entryOf(const SqlRow& row) {
    RankedEntry entry;
    entry.installId = row.text(0);
    entry.callsign = row.optionalText(1);
    entry.name = row.optionalText(2);
    entry.score = row.integer(3);
    entry.stages = int(row.integer(4));
    entry.accuracy = row.optionalReal(5);
    entry.seconds = row.integer(6);
    entry.reachedAt = row.integer(7);
    return entry;
}

} // namespace

ServiceStore::ServiceStore(SqlConnection& connection, Calendar calendar)
    : connection_(connection)
    , calendar_(calendar) {}

// Only last_contact changes on an existing row. A row created here has no last_ping, so statistics
// does not count it as an installation until it pings. It must run before a ranking or survey row
// is inserted, because those refer to installations by foreign key.
void ServiceStore::touchInstallation(const std::string& installId, UnixSeconds now) {
    connection_.execute("INSERT INTO installations (id, last_contact) VALUES ($1, $2) "
                        "ON CONFLICT (id) DO UPDATE SET last_contact = excluded.last_contact",
                        {installId, now});
}

// The counts of changed rows decide what is added to daily. The first ping ever gives fresh 1 and
// active 1, a second ping on the same day gives 0 and 0, and the first ping on the next day gives
// 0 and 1.
void ServiceStore::recordPing(const PingRequest& ping, UnixSeconds now) {
    const std::string day = calendar_.dayKey(now);
    inTransaction(connection_, true, [&] {
        connection_.execute(
            "INSERT INTO installations (id, last_contact, last_ping, callsign, version, os) "
            "VALUES ($1, $2, $2, $3, $4, $5) "
            "ON CONFLICT (id) DO UPDATE SET last_contact = excluded.last_contact, "
            "last_ping = excluded.last_ping, callsign = excluded.callsign, "
            "version = excluded.version, os = excluded.os",
            {ping.installId, now, textOrNull(ping.callsign), ping.version, ping.os});
        // The row is locked by the upsert above until the end of the transaction, so of two
        // first pings at once only one finds first_ping empty.
        const std::int64_t fresh = connection_.execute(
            "UPDATE installations SET first_ping = $1 WHERE id = $2 AND first_ping IS NULL",
            {now, ping.installId});
        // The primary key on install_id and day lets one row in per day; a repeat is ignored and
        // reports 0 changed rows.
        const std::int64_t active = connection_.execute(
            "INSERT INTO activity (install_id, day) VALUES ($1, $2) ON CONFLICT DO NOTHING",
            {ping.installId, day});
        // Repeat pings skip the write, so they do not compete for the day's one row in daily.
        if (fresh > 0 || active > 0)
            connection_.execute("INSERT INTO daily (day, active, fresh, downloads) "
                                "VALUES ($1, $2, $3, 0) ON CONFLICT (day) DO UPDATE SET "
                                "active = daily.active + excluded.active, "
                                "fresh = daily.fresh + excluded.fresh",
                                {day, active, fresh});
    });
}

// Keeps one row per installation, and the latest upload replaces it even when its score is lower.
void ServiceStore::saveRankingRow(const RankingUpload& upload, UnixSeconds now) {
    inTransaction(connection_, true, [&] {
        touchInstallation(upload.installId, now);
        // reached_at settles ties, so it moves only when the result changes: sending score 500, 3
        // stages and the same accuracy again keeps the old time, while score 510 takes the new
        // one. The right-hand sides see the row as it was before the update, so the comparison
        // holds although score is assigned in the same statement. A first upload uses now for both
        // reached_at and updated_at.
        connection_.execute(
            "INSERT INTO ranking (install_id, callsign, name, score, stages, accuracy, "
            "accuracy_rank, seconds, version, reached_at, updated_at) "
            "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $10) "
            "ON CONFLICT (install_id) DO UPDATE SET callsign = excluded.callsign, "
            "name = excluded.name, seconds = excluded.seconds, version = excluded.version, "
            "updated_at = excluded.updated_at, "
            "reached_at = CASE WHEN ranking.score = excluded.score "
            "AND ranking.stages = excluded.stages "
            "AND ranking.accuracy_rank = excluded.accuracy_rank "
            "THEN ranking.reached_at ELSE excluded.reached_at END, "
            "score = excluded.score, stages = excluded.stages, accuracy = excluded.accuracy, "
            "accuracy_rank = excluded.accuracy_rank",
            {upload.installId, textOrNull(upload.callsign), textOrNull(upload.name), upload.score,
             std::int64_t(upload.stages), realOrNull(upload.accuracy),
             accuracyRank(upload.accuracy), upload.seconds, upload.version, now});
    });
}

// Removing a row that does not exist is no error. The installation stays and its last_contact is
// renewed, which also delays its removal by sweep.
void ServiceStore::removeRankingRow(const RankingRemoval& removal, UnixSeconds now) {
    inTransaction(connection_, true, [&] {
        touchInstallation(removal.installId, now);
        connection_.execute("DELETE FROM ranking WHERE install_id = $1", {removal.installId});
    });
}

// Returns the top rows and the caller's own entry, which stays empty when the installation has no
// ranking row. The own entry is looked up separately only if it is not among the top rows.
RankingPage ServiceStore::rankingPage(const std::string& installId, int topCount) {
    return inTransaction(connection_, false, [&] {
        RankingPage page;
        // This order matches the index ranking_order, and install_id as the last key leaves no
        // ties. The position count below relies on exactly the same order, so a change to one must
        // be made in both.
        const auto top = connection_.query(
            "SELECT " + rankingColumns +
                " FROM ranking ORDER BY score DESC, stages DESC, accuracy_rank DESC, "
                "reached_at, install_id LIMIT $1",
            {std::int64_t(topCount)});
        page.top.reserve(top.size());
        for (const SqlRow& row : top) {
            page.top.push_back(entryOf(row));
            // The size is taken after the push, so the first row gets position 1.
            page.top.back().position = int(page.top.size());
            if (page.top.back().installId == installId)
                page.own = page.top.back();
        }
        if (page.own)
            return page;
        const auto own = connection_.query(
            "SELECT " + rankingColumns + " FROM ranking WHERE install_id = $1", {installId});
        if (own.empty())
            return page;
        RankedEntry entry = entryOf(own.front());
        // The stored rank is used because accuracy may be empty, and the count below needs a
        // number to compare.
        const double rank = own.front().real(8);
        // The rows ranked before it, in the order of ranking_order.h.
        const auto before = connection_.query(
            "SELECT COUNT(*) FROM ranking WHERE score > $1 OR (score = $1 AND (stages > $2 OR "
            "(stages = $2 AND (accuracy_rank > $3 OR (accuracy_rank = $3 AND (reached_at < $4 "
            "OR (reached_at = $4 AND install_id < $5)))))))",
            {entry.score, std::int64_t(entry.stages), rank, entry.reachedAt, entry.installId});
        // The count covers only rows strictly ahead, so with 12 of them the entry is 13th. COUNT
        // returns a row even when nothing matches, so front() is valid.
        entry.position = int(before.front().integer(0)) + 1;
        page.own = std::move(entry);
        return page;
    });
}

// Each post adds a row, since survey_answers has no unique key; two posts in one month count as
// two answers. The month key comes from the time of arrival.
void ServiceStore::saveSurveyAnswer(const SurveyPost& post, UnixSeconds now) {
    inTransaction(connection_, true, [&] {
        touchInstallation(post.installId, now);
        connection_.execute("INSERT INTO survey_answers (install_id, month, score, comment, "
                            "callsign, version, created_at) VALUES ($1, $2, $3, $4, $5, $6, $7)",
                            {post.installId, calendar_.monthKey(now), std::int64_t(post.score),
                             post.comment, textOrNull(post.callsign), post.version, now});
    });
}

// Writes each click twice, per platform and in the day's total, in one transaction so the two
// agree. The zeros create the day's row if no ping has done so yet; when the row exists, active
// and fresh are left alone.
void ServiceStore::countDownload(const std::string& platform, UnixSeconds now) {
    const std::string day = calendar_.dayKey(now);
    inTransaction(connection_, true, [&] {
        connection_.execute("INSERT INTO downloads (platform, day, clicks) VALUES ($1, $2, 1) "
                            "ON CONFLICT (platform, day) DO UPDATE SET "
                            "clicks = downloads.clicks + 1",
                            {platform, day});
        connection_.execute("INSERT INTO daily (day, active, fresh, downloads) "
                            "VALUES ($1, 0, 0, 1) ON CONFLICT (day) DO UPDATE SET "
                            "downloads = daily.downloads + 1",
                            {day});
    });
}

// Reads everything in one transaction. window.days must not be empty, because its first and last
// entries bound the daily query.
StatisticsFacts ServiceStore::statistics(const StatisticsWindow& window) {
    return inTransaction(connection_, false, [&] {
        StatisticsFacts facts;
        InstallationTotals& t = facts.totals;
        // Each count a range of one index, rather than one pass over every installation.
        const auto count = [&](const char* where, UnixSeconds since) {
            // The condition is pasted into the SQL, so it must be a literal from this method; the
            // time is bound as $1. An installation that never pinged has NULL in these columns and
            // fails each comparison.
            return connection_
                .query(std::string("SELECT COUNT(*) FROM installations WHERE ") + where, {since})
                .front()
                .integer(0);
        };
        t.installs =
            connection_.query("SELECT COUNT(*) FROM installations WHERE last_ping IS NOT NULL", {})
                .front()
                .integer(0);
        t.online = count("last_ping >= $1", window.onlineSince);
        t.new7d = count("first_ping >= $1", window.weekStart);
        t.activeToday = count("last_ping >= $1", window.todayStart);
        t.active7d = count("last_ping >= $1", window.weekStart);
        t.active30d = count("last_ping >= $1", window.monthStart);
        // Counts a callsign once however many installations share it, so three installations with
        // two callsigns between them give 2.
        t.callsigns = connection_
                          .query("SELECT COUNT(DISTINCT callsign) FROM installations "
                                 "WHERE last_ping IS NOT NULL AND callsign IS NOT NULL",
                                 {})
                          .front()
                          .integer(0);
        t.onlineCallsigns = connection_
                                .query("SELECT COUNT(DISTINCT callsign) FROM installations "
                                       "WHERE last_ping >= $1 AND callsign IS NOT NULL",
                                       {window.onlineSince})
                                .front()
                                .integer(0);
        // SUM over an empty table is NULL, so COALESCE supplies the 0 that integer needs.
        t.downloads = connection_.query("SELECT COALESCE(SUM(clicks), 0) FROM downloads", {})
                          .front()
                          .integer(0);

        // Day keys are compared as text, both ends included. A day on which nothing was recorded
        // has no row and is missing from facts.days, and the rows come in no promised order.
        for (const SqlRow& row :
             connection_.query("SELECT day, active, fresh, downloads FROM daily "
                               "WHERE day >= $1 AND day <= $2",
                               {window.days.front(), window.days.back()}))
            facts.days.push_back({row.text(0), row.integer(1), row.integer(2), row.integer(3)});

        // Version and system may be NULL and then form a group of their own, hence optionalText.
        for (const SqlRow& row : connection_.query("SELECT version, COUNT(*) FROM installations "
                                                   "WHERE last_ping >= $1 GROUP BY version",
                                                   {window.monthStart}))
            facts.versions.push_back({row.optionalText(0), row.integer(1)});
        for (const SqlRow& row : connection_.query("SELECT os, COUNT(*) FROM installations "
                                                   "WHERE last_ping >= $1 GROUP BY os",
                                                   {window.monthStart}))
            facts.systems.push_back({row.optionalText(0), row.integer(1)});
        for (const SqlRow& row :
             connection_.query("SELECT platform, SUM(clicks) FROM downloads GROUP BY platform", {}))
            facts.downloads.push_back({row.optionalText(0), row.integer(1)});

        // One line per callsign: how many installations use it, the first and the last ping of
        // any, and the version and platform of the one seen last. The callsigns are picked
        // first, so that only their installations are read again.
        for (const SqlRow& row : connection_.query(
                 "WITH recent AS (SELECT callsign, COUNT(*) AS installs, "
                 "MIN(first_ping) AS first_seen, MAX(last_ping) AS last_seen "
                 "FROM installations WHERE callsign IS NOT NULL AND last_ping IS NOT NULL "
                 "GROUP BY callsign ORDER BY last_seen DESC, callsign LIMIT $1) "
                 "SELECT callsign, installs, first_seen, last_seen, version, os FROM ("
                 "SELECT r.callsign, r.installs, r.first_seen, r.last_seen, i.version, i.os, "
                 "ROW_NUMBER() OVER (PARTITION BY r.callsign ORDER BY i.id) AS nth "
                 "FROM recent r JOIN installations i "
                 "ON i.callsign = r.callsign AND i.last_ping = r.last_seen) people "
                 "WHERE nth = 1 ORDER BY last_seen DESC, callsign",
                 {std::int64_t(peopleShown)}))
            facts.people.push_back({row.text(0), row.integer(1), row.optionalText(4),
                                    row.optionalText(5), row.integer(2), row.integer(3)});

        // Scores fall into three groups: 9 and above, 7 to 8, and 6 or below. Answers of 10, 8 and
        // 3 in one month give a count of 3, one in each group and a sum of 21.
        for (const SqlRow& row :
             connection_.query("SELECT month, COUNT(*), "
                               "SUM(CASE WHEN score >= 9 THEN 1 ELSE 0 END), "
                               "SUM(CASE WHEN score >= 7 AND score <= 8 THEN 1 ELSE 0 END), "
                               "SUM(CASE WHEN score <= 6 THEN 1 ELSE 0 END), SUM(score) "
                               "FROM survey_answers WHERE month >= $1 GROUP BY month",
                               {window.firstMonth}))
            facts.months.push_back({row.text(0), row.integer(1), row.integer(2), row.integer(3),
                                    row.integer(4), row.integer(5)});
        // install_id orders answers that arrived in the same second.
        for (const SqlRow& row : connection_.query(
                 "SELECT score, callsign, created_at, version, comment FROM survey_answers "
                 "ORDER BY created_at DESC, install_id LIMIT $1",
                 {std::int64_t(latestAnswersShown)}))
            facts.latest.push_back({int(row.integer(0)), row.optionalText(1), row.integer(2),
                                    row.text(3), row.text(4)});
        return facts;
    });
}

// Forgets installations whose last contact is before cutoff; one exactly at cutoff stays. One that
// returns later starts with an empty first_ping, so its next ping counts as fresh again. The
// totals in daily and downloads are not touched.
SweepResult ServiceStore::sweep(UnixSeconds cutoff, UnixSeconds now) {
    const std::string oldestDay = calendar_.dayKey(now - activityKeptSeconds);
    return inTransaction(connection_, true, [&] {
        const std::string gone = "SELECT id FROM installations WHERE last_contact < $1";
        // Dependent rows go first, while the subquery can still find their installations; after
        // the final delete it would select nothing. Table names cannot be bound as parameters, so
        // they come from this fixed list.
        for (const char* table : {"activity", "ranking", "survey_answers"})
            connection_.execute(std::string("DELETE FROM ") + table + " WHERE install_id IN (" +
                                    gone + ")",
                                {cutoff});
        SweepResult result;
        // Only this count is reported; the dependent rows are not included in it.
        result.installations =
            connection_.execute("DELETE FROM installations WHERE last_contact < $1", {cutoff});
        // Trims old days of the installations that remain. Their ranking and survey rows have no
        // such age limit.
        connection_.execute("DELETE FROM activity WHERE day < $1", {oldestDay});
        return result;
    });
}

} // namespace ritmora::service
