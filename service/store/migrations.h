#pragma once
// The service's one schema, as numbered migrations. Each runs once per database, in order, in
// one transaction with the schema lock held, and is recorded in `schema_migrations`, so any
// number of instances may start at once against one PostgreSQL.

#include "store/sql_connection.h"

#include <string>
#include <vector>

namespace ritmora::service {

struct Migration {
    int version = 0;
    std::string sql;
};

const std::vector<Migration>& schemaMigrations();

// Brings the database to the latest version; returns the number of migrations run.
int migrate(SqlConnection& connection);

// The latest version recorded in a migrated database.
int schemaVersion(SqlConnection& connection);

} // namespace ritmora::service
