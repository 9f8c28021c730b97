/*
 * Gives each test a database of its own and removes it afterwards. makeTestDatabase picks the
 * kind, and the object it returns creates the database when built and deletes it when destroyed,
 * so it has to outlive the connections to its address. StoreTest::SetUp uses it to open a
 * connection and bring the tables up to date before a test body runs.
 */
#include "store_fixture.h"

#include "store/migrations.h"
#include "store/open_connection.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <unistd.h>

namespace ritmora::service::testing {

namespace {

class SqliteTestDatabase final : public TestDatabase {
public:
    SqliteTestDatabase() {
        std::random_device random;
        // The process id and a random number keep test programs running side by side out of each
        // other's folders.
        folder_ =
            std::filesystem::temp_directory_path() /
            ("ritmora-service-test-" + std::to_string(getpid()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(folder_);
    }
    ~SqliteTestDatabase() override {
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string address() const override { return (folder_ / "service.sqlite3").string(); }

private:
    std::filesystem::path folder_;
};

class PostgresTestDatabase final : public TestDatabase {
public:
    explicit PostgresTestDatabase(std::string server)
        : server_(std::move(server)) {
        // Shared by all objects of this class, so two databases in one process differ in name even
        // if the random part repeats.
        static std::atomic<int> count{0};
        std::random_device random;
        name_ = "ritmora_test_" + std::to_string(getpid()) + "_" + std::to_string(++count) + "_" +
                std::to_string(random() % 1000000);
        openConnection(server_)->runScript("CREATE DATABASE " + name_);
    }
    ~PostgresTestDatabase() override {
        try {
            // Connects to the server's own address, because PostgreSQL does not drop the database
            // a session is connected to. FORCE ends other sessions still open on it.
            openConnection(server_)->runScript("DROP DATABASE IF EXISTS " + name_ +
                                               " WITH (FORCE)");
        } catch (const SqlError&) {
            // The server went away; its throwaway cluster goes with it.
        }
    }
    std::string address() const override {
        // Joins with & when the address already has a query, otherwise starts one with ?.
        return server_ + (server_.find('?') == std::string::npos ? "?" : "&") + "dbname=" + name_;
    }

private:
    std::string server_;
    std::string name_;
};

} // namespace

// Returns null when a kind other than sqlite is asked for and the variable is unset or empty;
// callers must check.
std::unique_ptr<TestDatabase> makeTestDatabase(const std::string& kind) {
    if (kind == "sqlite")
        return std::make_unique<SqliteTestDatabase>();
    const char* server = std::getenv(postgresVariable);
    if (!server || !*server)
        return nullptr;
    return std::make_unique<PostgresTestDatabase>(server);
}

bool databaseAvailable(const std::string& kind) {
    const char* server = std::getenv(postgresVariable);
    return kind == "sqlite" || (server && *server);
}

std::string skipReason(const std::string& kind) {
    return kind + ": no PostgreSQL server named: set " + postgresVariable +
           " to a connection address (CI starts one: tests/service/throwaway_postgres.sh)";
}

bool postgresRequired() {
    const char* required = std::getenv("RITMORA_REQUIRE_POSTGRES");
    return required && std::string(required) == "1";
}

void StoreTest::SetUp() {
    database = makeTestDatabase(GetParam());
    // FAIL and GTEST_SKIP both return from SetUp, and the test body is then not run, so it never
    // meets an unset connection.
    if (!database && postgresRequired())
        FAIL() << skipReason(GetParam()) << "; RITMORA_REQUIRE_POSTGRES=1 makes it a failure";
    if (!database)
        GTEST_SKIP() << skipReason(GetParam());
    connection = openConnection(database->address());
    migrate(*connection);
}

// GoogleTest accepts only letters, digits and underscores in these names, which both kinds
// satisfy.
std::string kindName(const ::testing::TestParamInfo<std::string>& info) {
    return info.param;
}

} // namespace ritmora::service::testing
