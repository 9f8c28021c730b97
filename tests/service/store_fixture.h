#pragma once
// A database of its own for each test, SQLite (a file in a temporary folder) or PostgreSQL (a
// database created on the server that RITMORA_TEST_POSTGRES names, dropped afterwards), and a
// test fixture run once over each kind.

#include "store/sql_connection.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace ritmora::service::testing {

inline const char* const postgresVariable = "RITMORA_TEST_POSTGRES";

class TestDatabase {
public:
    virtual ~TestDatabase() = default;
    virtual std::string address() const = 0; // for openConnection and --database
};

// None for PostgreSQL when no server is named.
std::unique_ptr<TestDatabase> makeTestDatabase(const std::string& kind);

std::string skipReason(const std::string& kind);

// Whether makeTestDatabase can make one of the kind.
bool databaseAvailable(const std::string& kind);

// Whether a missing PostgreSQL is a failure (RITMORA_REQUIRE_POSTGRES=1, as in CI).
bool postgresRequired();

// Parameterised by "sqlite" and "postgresql"; a migrated connection to a new database.
class StoreTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override;

    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<SqlConnection> connection;
};

std::string kindName(const ::testing::TestParamInfo<std::string>& info);

} // namespace ritmora::service::testing
