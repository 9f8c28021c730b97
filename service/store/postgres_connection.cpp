/*
 * Carries out the SqlConnection operations through libpq. query and execute both go through run,
 * which gets a prepared statement from statementName, sends the parameters as text and throws
 * SqlError on failure; query then turns the text cells back into typed values with cellOf. Scripts
 * and transaction commands bypass preparation through runScript. The connection and its statement
 * cache have no lock, so one thread at a time may use an object.
 */
#include "store/postgres_connection.h"

#include <charconv>
#include <cstdio>
#include <libpq-fe.h>
#include <memory>

namespace ritmora::service {

namespace {

// Type identifiers of pg_type that the queries return.
constexpr Oid int8Type = 20;
constexpr Oid int2Type = 21;
constexpr Oid int4Type = 23;
constexpr Oid float4Type = 700;
constexpr Oid float8Type = 701;
constexpr Oid boolType = 16;

using ResultHandle = std::unique_ptr<PGresult, decltype(&PQclear)>;

// The caller must sort out NULL first: std::get throws when the value holds neither a number nor a
// string.
std::string parameterText(const SqlValue& value) {
    if (const auto* n = std::get_if<std::int64_t>(&value))
        return std::to_string(*n);
    if (const auto* d = std::get_if<double>(&value)) {
        char text[32];
        // Seventeen significant digits are enough for a double to come back from text unchanged.
        std::snprintf(text, sizeof text, "%.17g", *d);
        return text;
    }
    return std::get<std::string>(value);
}

// Converts by the column type the server reports. All integer widths become std::int64_t, and a
// type without a case of its own arrives as its text.
SqlValue cellOf(const PGresult* result, int row, int column) {
    if (PQgetisnull(result, row, column))
        return nullptr;
    const char* text = PQgetvalue(result, row, column);
    const auto size = std::size_t(PQgetlength(result, row, column));
    switch (PQftype(result, column)) {
    case int8Type:
    case int2Type:
    case int4Type: {
        std::int64_t n = 0;
        std::from_chars(text, text + size, n);
        return n;
    }
    case float4Type:
    case float8Type:
        return std::stod(std::string(text, size));
    case boolType:
        // The text form of a boolean is "t" or "f"; it becomes 1 or 0, so callers read it as an
        // integer.
        return std::int64_t(text[0] == 't' ? 1 : 0);
    default:
        return std::string(text, size);
    }
}

} // namespace

// Defined here so that the header needs no libpq types. The handle clears the PGresult on every
// way out, exceptions included.
struct PostgresConnection::Result {
    ResultHandle handle{nullptr, &PQclear};
};

PostgresConnection::PostgresConnection(const std::string& address) {
    connection_ = PQconnectdb(address.c_str());
    if (PQstatus(connection_) != CONNECTION_OK) {
        // The message is copied before PQfinish, which frees the memory PQerrorMessage points
        // into. The connection is closed here because a destructor does not run for an object
        // whose constructor throws.
        const std::string message = PQerrorMessage(connection_);
        PQfinish(connection_);
        connection_ = nullptr;
        // The address may hold a password: it is not repeated.
        throw SqlError("cannot connect to PostgreSQL: " + message);
    }
    runScript("SET client_min_messages = warning");
}

PostgresConnection::~PostgresConnection() {
    PQfinish(connection_);
}

// The cache key is the exact SQL text, so values belong in parameters: text built around a value
// would prepare a new statement for each value. Names run s1, s2 and so on, and one is remembered
// only after the server has accepted the statement. The returned reference survives later
// insertions, as unordered_map does not move its elements.
const std::string& PostgresConnection::statementName(const std::string& sql) {
    auto it = statements_.find(sql);
    if (it != statements_.end())
        return it->second;
    std::string name = "s" + std::to_string(statements_.size() + 1);
    ResultHandle prepared(PQprepare(connection_, name.c_str(), sql.c_str(), 0, nullptr), &PQclear);
    if (PQresultStatus(prepared.get()) != PGRES_COMMAND_OK)
        throw SqlError("cannot prepare " + sql + ": " + PQerrorMessage(connection_));
    return statements_.emplace(sql, std::move(name)).first->second;
}

PostgresConnection::Result PostgresConnection::run(const std::string& sql,
                                                   const std::vector<SqlValue>& params) {
    const std::string& name = statementName(sql);
    std::vector<std::string> texts;
    std::vector<const char*> values;
    texts.reserve(params.size());
    for (const SqlValue& value : params)
        texts.push_back(std::holds_alternative<std::nullptr_t>(value) ? std::string()
                                                                      : parameterText(value));
    // The pointers are taken in a second loop, once texts is complete, because they point into its
    // strings. A null pointer is how libpq is told NULL, while an empty string stays an empty
    // string.
    for (std::size_t i = 0; i < params.size(); ++i)
        values.push_back(std::holds_alternative<std::nullptr_t>(params[i]) ? nullptr
                                                                           : texts[i].c_str());
    Result result;
    // Lengths and formats may be null because every parameter is text; the final 0 asks for text
    // results, the form cellOf parses.
    result.handle.reset(PQexecPrepared(connection_, name.c_str(), int(values.size()), values.data(),
                                       nullptr, nullptr, 0));
    const ExecStatusType status = PQresultStatus(result.handle.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw SqlError("cannot run " + sql + ": " + PQerrorMessage(connection_));
    return result;
}

std::vector<SqlRow> PostgresConnection::query(const std::string& sql,
                                              const std::vector<SqlValue>& params) {
    const Result result = run(sql, params);
    const PGresult* r = result.handle.get();
    std::vector<SqlRow> rows(std::size_t(PQntuples(r)));
    const int columns = PQnfields(r);
    for (int i = 0; i < int(rows.size()); ++i) {
        rows[std::size_t(i)].cells.reserve(std::size_t(columns));
        for (int c = 0; c < columns; ++c)
            rows[std::size_t(i)].cells.push_back(cellOf(r, i, c));
    }
    return rows;
}

std::int64_t PostgresConnection::execute(const std::string& sql,
                                         const std::vector<SqlValue>& params) {
    const Result result = run(sql, params);
    const char* changed = PQcmdTuples(result.handle.get());
    // PQcmdTuples gives the count as text, and an empty string for commands without one, which
    // std::stoll would reject.
    return changed && *changed ? std::stoll(changed) : 0;
}

// PQexec accepts several statements separated by semicolons, which a prepared statement does not,
// so whole migration scripts can pass through here. Result rows are discarded.
void PostgresConnection::runScript(const std::string& sql) {
    ResultHandle result(PQexec(connection_, sql.c_str()), &PQclear);
    const ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw SqlError("cannot run the script: " + std::string(PQerrorMessage(connection_)));
}

void PostgresConnection::beginWrite() {
    runScript("BEGIN");
}

void PostgresConnection::beginRead() {
    // One snapshot for every statement of the transaction, as SQLite's read transaction.
    runScript("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
}

void PostgresConnection::commit() {
    runScript("COMMIT");
}

void PostgresConnection::rollback() {
    runScript("ROLLBACK");
}

// The lock belongs to the transaction and ends with its commit or rollback, so this must be called
// after beginWrite; outside a transaction it would be released as soon as the statement ended.
void PostgresConnection::lockSchema() {
    // Any fixed number: every instance of the service takes the same lock.
    runScript("SELECT pg_advisory_xact_lock(727327001)");
}

} // namespace ritmora::service
