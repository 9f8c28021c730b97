#include "store/open_connection.h"

#include "store/postgres_connection.h"
#include "store/sqlite_connection.h"

namespace ritmora::service {

bool isPostgresAddress(const std::string& database) {
    return database.starts_with("postgresql://") || database.starts_with("postgres://");
}

std::unique_ptr<SqlConnection> openConnection(const std::string& database) {
    if (isPostgresAddress(database))
        return std::make_unique<PostgresConnection>(database);
    return std::make_unique<SqliteConnection>(database);
}

} // namespace ritmora::service
