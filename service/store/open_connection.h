#pragma once
// Opens the database a configuration names: a connection address that begins with
// "postgresql://" or "postgres://" is PostgreSQL, anything else the path of a SQLite file.

#include "store/sql_connection.h"

#include <memory>
#include <string>

namespace ritmora::service {

bool isPostgresAddress(const std::string& database);

std::unique_ptr<SqlConnection> openConnection(const std::string& database);

} // namespace ritmora::service
