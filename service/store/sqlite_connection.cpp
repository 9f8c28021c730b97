/*
 * Runs the service's SQL on one SQLite file through a single connection handle. A statement's text
 * goes through a per-connection cache of prepared statements, gets its values bound, and is
 * stepped until its rows are copied out. Write transactions first take a mutex shared by this
 * process's connections to the same file, then SQLite's own write lock; commit or rollback gives
 * both back. Failures surface as SqlError.
 */
#include "store/sqlite_connection.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <sqlite3.h>
#include <thread>

namespace ritmora::service {

namespace {

// Gives connections to one file the same mutex. The path is made canonical so that two spellings
// of it meet at one key. The map holds weak pointers: the connections own the mutex, and once the
// last of them is gone the next caller finds an expired entry and replaces it.
std::shared_ptr<std::mutex> writersOf(const std::string& path) {
    static std::mutex guard;
    static std::map<std::string, std::weak_ptr<std::mutex>> files;
    std::error_code ignored;
    const std::string key = std::filesystem::weakly_canonical(path, ignored).string();
    const std::lock_guard lock(guard);
    std::shared_ptr<std::mutex> writers = files[key].lock();
    if (!writers) {
        writers = std::make_shared<std::mutex>();
        files[key] = writers;
    }
    return writers;
}

} // namespace

// The mutex is only attached here, not locked; beginWrite locks it.
SqliteConnection::SqliteConnection(const std::string& path)
    : writers_(writersOf(path))
    , writing_(*writers_, std::defer_lock) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        // A failed open can still hand back a handle, and the destructor does not run when a
        // constructor throws, so it is closed here, after its message has been copied.
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqlError("cannot open " + path + ": " + message);
    }
    // Writers queue behind each other for up to 5 s instead of failing at once.
    sqlite3_busy_timeout(db_, 5000);
    // WAL with NORMAL synchronisation: a crash of the service loses nothing committed; a
    // power cut may lose the last transactions, never the file's consistency.
    //
    // Switching a new file to WAL while another connection opens it can answer "locked"
    // without waiting in the busy handler, so the switch is tried again for the same 5 s.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        const int code = sqlite3_exec(db_,
                                      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
                                      "PRAGMA foreign_keys = ON",
                                      nullptr, nullptr, nullptr);
        if (code == SQLITE_OK)
            break;
        // The low byte of an extended result code is the primary code, so every variant of busy
        // and locked counts as worth another try.
        const bool locked = (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
        if (!locked || std::chrono::steady_clock::now() >= giveUp) {
            const std::string message = sqlite3_errmsg(db_);
            sqlite3_close(db_);
            db_ = nullptr;
            throw SqlError("cannot open " + path + ": " + message);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

SqliteConnection::~SqliteConnection() {
    // Statements go before the connection: sqlite3_close refuses to close while any of them is
    // unfinalized.
    for (auto& [sql, statement] : statements_)
        sqlite3_finalize(statement);
    sqlite3_close(db_);
}

// Reads the connection's latest error, so call it before another SQLite call can replace the
// message.
void SqliteConnection::fail(const std::string& what) const {
    throw SqlError(what + ": " + sqlite3_errmsg(db_));
}

// Returns the cached statement for this exact text, rewound and bound. The cache lets nothing go
// before the destructor, so values belong in `params`, not in the text. The statement stays owned
// by the cache.
sqlite3_stmt* SqliteConnection::prepared(const std::string& sql,
                                         const std::vector<SqlValue>& params) {
    auto it = statements_.find(sql);
    if (it == statements_.end()) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
            fail("cannot prepare " + sql);
        it = statements_.emplace(sql, statement).first;
    }
    sqlite3_stmt* statement = it->second;
    // SQLite refuses to bind to a statement that is still being stepped, so the reset comes first.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // A repeated name counts once: a text using $1, $2 and $1 again takes two values.
    if (std::size_t(sqlite3_bind_parameter_count(statement)) != params.size())
        throw SqlError("wrong number of parameters for " + sql);
    for (std::size_t i = 0; i < params.size(); ++i) {
        // SQLite numbers parameters from 1, so params[0] binds to 1.
        const int at = int(i) + 1;
        const SqlValue& value = params[i];
        int status = SQLITE_OK;
        if (const auto* n = std::get_if<std::int64_t>(&value))
            status = sqlite3_bind_int64(statement, at, *n);
        else if (const auto* d = std::get_if<double>(&value))
            status = sqlite3_bind_double(statement, at, *d);
        else if (const auto* s = std::get_if<std::string>(&value))
            status = sqlite3_bind_text(statement, at, s->data(), int(s->size()), SQLITE_TRANSIENT);
        else
            status = sqlite3_bind_null(statement, at);
        if (status != SQLITE_OK)
            fail("cannot bind a parameter");
    }
    return statement;
}

std::vector<SqlRow> SqliteConnection::query(const std::string& sql,
                                            const std::vector<SqlValue>& params) {
    sqlite3_stmt* statement = prepared(sql, params);
    std::vector<SqlRow> rows;
    const int columns = sqlite3_column_count(statement);
    for (;;) {
        const int status = sqlite3_step(statement);
        if (status == SQLITE_DONE)
            break;
        if (status != SQLITE_ROW) {
            // Without the reset the failed statement would stay active in the cache.
            sqlite3_reset(statement);
            fail("cannot run " + sql);
        }
        SqlRow row;
        row.cells.reserve(std::size_t(columns));
        for (int c = 0; c < columns; ++c) {
            // The type is asked for each cell, since SQLite types values and not columns: one
            // column may give an integer in one row and a double in the next.
            switch (sqlite3_column_type(statement, c)) {
            case SQLITE_INTEGER:
                row.cells.emplace_back(std::int64_t(sqlite3_column_int64(statement, c)));
                break;
            case SQLITE_FLOAT:
                row.cells.emplace_back(sqlite3_column_double(statement, c));
                break;
            case SQLITE_NULL:
                row.cells.emplace_back(nullptr);
                break;
            default: {
                // The text is fetched before its byte count, so the count belongs to the converted
                // text. SQLite owns the buffer only until the next step, hence the copy.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                row.cells.emplace_back(
                    std::string(text, std::size_t(sqlite3_column_bytes(statement, c))));
            }
            }
        }
        rows.push_back(std::move(row));
    }
    sqlite3_reset(statement);
    return rows;
}

std::int64_t SqliteConnection::execute(const std::string& sql,
                                       const std::vector<SqlValue>& params) {
    query(sql, params);
    // The count is that of the latest INSERT, UPDATE or DELETE; other statements leave it as it
    // was.
    return sqlite3_changes64(db_);
}

void SqliteConnection::runScript(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "unknown";
        // SQLite allocated the message, so it is copied and then freed before the throw.
        sqlite3_free(message);
        throw SqlError("cannot run the script: " + text);
    }
}

// The mutex comes before SQLite's lock, so a waiting writer of this process holds nothing in the
// database.
void SqliteConnection::beginWrite() {
    writing_.lock();
    try {
        runScript("BEGIN IMMEDIATE");
    } catch (...) {
        // inTransaction begins outside its try block, so no rollback follows a failed begin and
        // the mutex must be released here.
        writing_.unlock();
        throw;
    }
}

// Takes no mutex, so readers do not queue behind writers. A plain BEGIN fixes its snapshot at the
// first read.
void SqliteConnection::beginRead() {
    runScript("BEGIN");
}

// The mutex is released only after COMMIT succeeds. If it throws, the lock stays held until the
// rollback that inTransaction then runs. A read transaction never took it, hence the check.
void SqliteConnection::commit() {
    runScript("COMMIT");
    if (writing_.owns_lock())
        writing_.unlock();
}

void SqliteConnection::rollback() {
    // Unlocked whether or not the rollback works: the connection is dropped after a failure.
    struct Unlock {
        std::unique_lock<std::mutex>& lock;
        ~Unlock() {
            if (lock.owns_lock())
                lock.unlock();
        }
    } unlock{writing_};
    // The guard is destroyed after this call, so the next writer wakes once the rollback has
    // ended.
    runScript("ROLLBACK");
}

} // namespace ritmora::service
