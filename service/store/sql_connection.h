#pragma once
// One connection to the service's database, SQLite or PostgreSQL, through the one small
// vocabulary the queries need. Every query text is written once for both: parameters are
// $1, $2… in order of first use (SQLite reads them as named parameters numbered that way),
// and only SQL that both accept is used (upserts with ON CONFLICT, RETURNING, window
// functions). Not thread safe: one connection serves one thread at a time.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace ritmora::service {

using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

struct SqlRow {
    std::vector<SqlValue> cells;

    bool isNull(std::size_t i) const;
    std::int64_t integer(std::size_t i) const; // null reads as 0
    double real(std::size_t i) const;
    std::optional<double> optionalReal(std::size_t i) const;
    std::string text(std::size_t i) const; // null reads as empty
    std::optional<std::string> optionalText(std::size_t i) const;
};

// A failure of the database: the request that met it is answered 503 and nothing is kept.
class SqlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SqlConnection {
public:
    virtual ~SqlConnection() = default;

    // Runs one statement and returns its rows (none for a statement without RETURNING).
    virtual std::vector<SqlRow> query(const std::string& sql,
                                      const std::vector<SqlValue>& params = {}) = 0;
    // Runs one statement and returns the number of rows it changed.
    virtual std::int64_t execute(const std::string& sql,
                                 const std::vector<SqlValue>& params = {}) = 0;
    // Runs statements separated by ";" without parameters (the schema's migrations).
    virtual void runScript(const std::string& sql) = 0;

    // A transaction that writes; SQLite takes its write lock at once so that two writers
    // never deadlock upgrading.
    virtual void beginWrite() = 0;
    // A transaction that only reads, seeing one snapshot throughout.
    virtual void beginRead() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    // Within a transaction: keeps any other process from migrating the schema at the same time.
    virtual void lockSchema() = 0;

    virtual std::string kind() const = 0; // "sqlite" or "postgresql"
};

// Runs `work` in a transaction of the given kind, committing when it returns and rolling back
// when it throws.
template <typename Work>
auto inTransaction(SqlConnection& connection, bool writes, Work work) {
    if (writes)
        connection.beginWrite();
    else
        connection.beginRead();
    try {
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            connection.commit();
        } else {
            auto result = work();
            connection.commit();
            return result;
        }
    } catch (...) {
        try {
            connection.rollback();
        } catch (...) {
            // The connection is broken; its owner drops it.
        }
        throw;
    }
}

} // namespace ritmora::service
