/*
 * Holds the schema as numbered SQL scripts and applies the ones a database lacks. migrate takes
 * the schema lock, makes sure the bookkeeping table exists, reads the highest recorded version,
 * then runs and records each later script in list order. Everything happens in one transaction, so
 * a script and its record are committed together.
 */
#include "store/migrations.h"

#include "rules/calendar.h"

#include <chrono>

namespace ritmora::service {

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. A later schema change needs a new entry with a higher number at the end: a database
// that has recorded version 1 does not run that script again, so editing it reaches new databases
// only.
const std::vector<Migration>& schemaMigrations() {
    // Types both databases read the same way: BIGINT seconds since 1970 (UTC), TEXT day and
    // month keys, DOUBLE PRECISION accuracy. No client address is ever stored.
    static const std::vector<Migration> migrations = {
        {1, R"SQL(
CREATE TABLE installations (
  id TEXT PRIMARY KEY,
  last_contact BIGINT NOT NULL,
  first_ping BIGINT,
  last_ping BIGINT,
  callsign TEXT,
  version TEXT,
  os TEXT
);
CREATE INDEX installations_last_contact ON installations (last_contact);
CREATE INDEX installations_last_ping ON installations (last_ping);
CREATE INDEX installations_first_ping ON installations (first_ping);
CREATE INDEX installations_callsign ON installations (callsign, last_ping);
CREATE TABLE activity (
  install_id TEXT NOT NULL REFERENCES installations (id) ON DELETE CASCADE,
  day TEXT NOT NULL,
  PRIMARY KEY (install_id, day)
);
CREATE INDEX activity_day ON activity (day);
CREATE TABLE daily (
  day TEXT PRIMARY KEY,
  active BIGINT NOT NULL,
  fresh BIGINT NOT NULL,
  downloads BIGINT NOT NULL
);
CREATE TABLE downloads (
  platform TEXT NOT NULL,
  day TEXT NOT NULL,
  clicks BIGINT NOT NULL,
  PRIMARY KEY (platform, day)
);
CREATE TABLE ranking (
  install_id TEXT PRIMARY KEY REFERENCES installations (id) ON DELETE CASCADE,
  callsign TEXT,
  name TEXT,
  score BIGINT NOT NULL,
  stages BIGINT NOT NULL,
  accuracy DOUBLE PRECISION,
  accuracy_rank DOUBLE PRECISION NOT NULL,
  seconds BIGINT NOT NULL,
  version TEXT NOT NULL,
  reached_at BIGINT NOT NULL,
  updated_at BIGINT NOT NULL
);
CREATE INDEX ranking_order ON ranking (score DESC, stages DESC, accuracy_rank DESC, reached_at,
  install_id);
CREATE TABLE survey_answers (
  install_id TEXT NOT NULL REFERENCES installations (id) ON DELETE CASCADE,
  month TEXT NOT NULL,
  score BIGINT NOT NULL,
  comment TEXT NOT NULL,
  callsign TEXT,
  version TEXT NOT NULL,
  created_at BIGINT NOT NULL
);
CREATE INDEX survey_answers_install ON survey_answers (install_id);
CREATE INDEX survey_answers_month ON survey_answers (month);
CREATE INDEX survey_answers_created ON survey_answers (created_at)
)SQL"},
    };
    return migrations;
}

namespace {

void ensureMigrationTable(SqlConnection& connection) {
    connection.runScript("CREATE TABLE IF NOT EXISTS schema_migrations ("
                         "version BIGINT PRIMARY KEY, applied_at BIGINT NOT NULL)");
}

// MAX over an empty table is NULL, which COALESCE turns into 0, so a new database counts as being
// before version 1.
int recordedVersion(SqlConnection& connection) {
    const auto rows =
        connection.query("SELECT COALESCE(MAX(version), 0) FROM schema_migrations", {});
    return rows.empty() ? 0 : int(rows.front().integer(0));
}

} // namespace

// Does not create schema_migrations itself, so migrate must have run on the database first.
int schemaVersion(SqlConnection& connection) {
    return recordedVersion(connection);
}

int migrate(SqlConnection& connection) {
    return inTransaction(connection, true, [&] {
        // The lock comes before the version is read. If two instances read first, both could see 0
        // and both try to create the same tables.
        connection.lockSchema();
        ensureMigrationTable(connection);
        const int current = recordedVersion(connection);
        int run = 0;
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        for (const Migration& migration : schemaMigrations()) {
            // On a new database current is 0, so version 1 runs and the result is 1; on the next
            // start current is 1, the entry is skipped and the result is 0. A script numbered
            // below the recorded maximum would be skipped too.
            if (migration.version <= current)
                continue;
            connection.runScript(migration.sql);
            connection.execute("INSERT INTO schema_migrations (version, applied_at) "
                               "VALUES ($1, $2)",
                               {std::int64_t(migration.version), std::int64_t(now)});
            ++run;
        }
        return run;
    });
}

} // namespace ritmora::service
