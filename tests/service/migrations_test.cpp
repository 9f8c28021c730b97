/*
 * Runs the schema migrations on SQLite and on PostgreSQL, once more on a database that is already
 * up to date and then from four threads at once on a new one.
 */
#include "store/migrations.h"
#include "store/open_connection.h"
#include "store_fixture.h"

#include <thread>

namespace ritmora::service::testing {
namespace {

using MigrationsTest = StoreTest;

TEST_P(MigrationsTest, RunEachMigrationOnceAndRecordTheVersion) {
    // The fixture migrated the new database.
    EXPECT_EQ(schemaVersion(*connection), schemaMigrations().back().version);
    // migrate() returns how many migrations it ran, so a second run must give 0.
    EXPECT_EQ(migrate(*connection), 0);
    const auto rows = connection->query("SELECT COUNT(*) FROM schema_migrations", {});
    EXPECT_EQ(rows.front().integer(0), std::int64_t(schemaMigrations().size()));
}

TEST_P(MigrationsTest, InstancesStartingTogetherMigrateOnce) {
    auto other = makeTestDatabase(GetParam());
    std::vector<int> run(4, -1);
    std::vector<std::thread> starting;
    for (std::size_t i = 0; i < run.size(); ++i)
        starting.emplace_back([&, i] { run[i] = migrate(*openConnection(other->address())); });
    for (auto& thread : starting)
        thread.join();
    int total = 0;
    for (int n : run)
        total += n;
    // How the threads share the work is left open; one may run everything while the others return
    // 0. A slot left at -1 would spoil the sum.
    EXPECT_EQ(total, int(schemaMigrations().size()));
}

INSTANTIATE_TEST_SUITE_P(BothDatabases, MigrationsTest,
                         ::testing::Values(std::string("sqlite"), std::string("postgresql")),
                         kindName);

} // namespace
} // namespace ritmora::service::testing
