#pragma once
// PostgreSQL through libpq: one server connection, statements prepared once per connection
// and sent with text parameters.

#include "store/sql_connection.h"

#include <string>
#include <unordered_map>

struct pg_conn;

namespace ritmora::service {

class PostgresConnection final : public SqlConnection {
public:
    // Connects to a connection address ("postgresql://user@host:port/db" or "host=… dbname=…");
    // throws SqlError when it cannot.
    explicit PostgresConnection(const std::string& address);
    ~PostgresConnection() override;
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    std::vector<SqlRow> query(const std::string& sql, const std::vector<SqlValue>& params) override;
    std::int64_t execute(const std::string& sql, const std::vector<SqlValue>& params) override;
    void runScript(const std::string& sql) override;
    void beginWrite() override;
    void beginRead() override;
    void commit() override;
    void rollback() override;
    void lockSchema() override;
    std::string kind() const override { return "postgresql"; }

private:
    struct Result;
    Result run(const std::string& sql, const std::vector<SqlValue>& params);
    const std::string& statementName(const std::string& sql);

    pg_conn* connection_ = nullptr;
    std::unordered_map<std::string, std::string> statements_;
};

} // namespace ritmora::service
