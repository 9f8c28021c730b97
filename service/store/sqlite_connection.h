#pragma once
// SQLite: one database file in WAL mode, so readers never wait for the writer and several
// connections (one per HTTP thread) share it. Statements are prepared once per connection.

#include "store/sql_connection.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace ritmora::service {

class SqliteConnection final : public SqlConnection {
public:
    // Opens (creating when absent) the database file; throws SqlError when it cannot.
    explicit SqliteConnection(const std::string& path);
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    std::vector<SqlRow> query(const std::string& sql, const std::vector<SqlValue>& params) override;
    std::int64_t execute(const std::string& sql, const std::vector<SqlValue>& params) override;
    void runScript(const std::string& sql) override;
    void beginWrite() override;
    void beginRead() override;
    void commit() override;
    void rollback() override;
    void lockSchema() override {} // the write transaction already holds the file's lock
    std::string kind() const override { return "sqlite"; }

private:
    sqlite3_stmt* prepared(const std::string& sql, const std::vector<SqlValue>& params);
    [[noreturn]] void fail(const std::string& what) const;

    sqlite3* db_ = nullptr;
    // Writers of this process to the same file take turns here: SQLite lets one write at a
    // time anyway, and a writer waiting on its busy handler sleeps for whole milliseconds,
    // while this wakes it the moment the other commits. Other processes still meet the busy
    // handler.
    std::shared_ptr<std::mutex> writers_;
    std::unique_lock<std::mutex> writing_;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

} // namespace ritmora::service
