#include "state/sqlite_key_value_store.h"

#include <ctime>
#include <sqlite3.h>
#include <string>
#include <system_error>

namespace ritmora::state {
namespace {

// SQLite takes file names as UTF-8 on every system.
std::string utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

bool isBusy(int rc) {
    // The low byte of an extended result code is its primary code: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xff gives 5, SQLITE_BUSY.
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

int exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// "ok" from quick_check, or the error code of the check itself.
int quickCheck(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // One row is enough, since a sound database gives the single row "ok" and a damaged one
        // begins with a problem. When the step gives no row its own code is returned, so open can
        // still tell a busy file from a damaged one.
        rc = text && std::string_view(text) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    }
    sqlite3_finalize(stmt);
    return rc;
}

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
#ifdef _WIN32
    gmtime_s(&tm, &now);
#else
    gmtime_r(&now, &tm);
#endif
    char text[32];
    // The time is written without colons because Windows does not allow them in file names.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H%M%SZ", &tm);
    return text;
}

void bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive this call, and
    // the explicit length means it needs no terminating zero.
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Runs a one-shot statement to its end and resets it for the next use.
int runToEnd(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(stmt);
    // The result is already in rc. The reset ends the statement and its locks, and clearing the
    // bindings lets go of the copied texts.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc;
}

} // namespace

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    const auto withSuffix = [](fs::path p, const std::string& suffix) { return p += suffix; };
    const fs::path base = withSuffix(file, ".damaged-" + utcStamp());
    std::error_code ec;
    fs::path target = base;
    // A name also counts as taken when only its -wal file exists, since SQLite would pair that
    // foreign log with the moved database. A second move within the same second gets "-2".
    for (int n = 2; fs::exists(target, ec) || fs::exists(withSuffix(target, "-wal"), ec); ++n)
        target = withSuffix(base, "-" + std::to_string(n));
    // The main file goes first: if it cannot be renamed, the function returns with the log still
    // beside its database.
    fs::rename(file, target, ec);
    if (ec)
        return std::nullopt;
    // The log may hold the latest changes of the damaged file: it travels with it, under the
    // name SQLite looks for beside the moved file.
    for (const char* companion : {"-wal", "-shm"}) {
        const fs::path from = withSuffix(file, companion);
        if (fs::exists(from, ec))
            fs::rename(from, withSuffix(target, companion), ec);
    }
    return target;
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::open(const std::filesystem::path& file) {
    return open(file, Options{});
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::open(const std::filesystem::path& file,
                                                               Options options) {
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore());
    store->file_ = file;
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);

    store->options_ = options;
    int rc = store->connect(utf8(file), options.openWait);
    if (rc == SQLITE_OK)
        return store;
    if (isBusy(rc)) {
        // Another copy held the file past the busy timeout: not damage. The first use of the
        // store tries to finish opening again.
        store->disconnect();
        return store;
    }

    // Damaged or unopenable: keep the old file for recovery and start a fresh one.
    store->disconnect();
    if (std::filesystem::exists(file, ec)) {
        store->movedAside_ = moveAside(file);
        if (store->movedAside_ && store->connect(utf8(file), options.openWait) == SQLITE_OK)
            return store;
        store->disconnect();
    } else if (store->connect(utf8(file), options.openWait) == SQLITE_OK) {
        return store;
    }
    // Nothing on disk can be used: keep this run's values in memory rather than stop.
    store->disconnect();
    store->persistent_ = false;
    store->connect(":memory:", options.openWait);
    return store;
}

int SqliteKeyValueStore::connect(const std::string& target, std::chrono::milliseconds wait) {
    // A file the process may not write opens read-only: it is read as usual, and the first
    // change meets SQLITE_READONLY.
    int rc =
        sqlite3_open_v2(target.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    sqlite3_busy_timeout(db_, static_cast<int>(wait.count()));
    sqlite3_extended_result_codes(db_, 1);
    const bool readOnly = sqlite3_db_readonly(db_, "main") == 1;
    // Read-only, the settings below would be refused: the file is read as it is.
    if (!readOnly) {
        if ((rc = exec(db_, "PRAGMA journal_mode=WAL")) != SQLITE_OK)
            return rc;
        rc = exec(db_, options_.syncEveryCommit ? "PRAGMA synchronous=FULL"
                                                : "PRAGMA synchronous=NORMAL");
        if (rc != SQLITE_OK)
            return rc;
        rc = exec(db_, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT)");
        if (rc != SQLITE_OK)
            return rc;
    }
    if ((rc = quickCheck(db_)) != SQLITE_OK)
        return rc;
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&select_, "SELECT value FROM kv WHERE key = ?1"},
        {&upsert_, "INSERT INTO kv(key, value) VALUES(?1, ?2) "
                   "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&delete_, "DELETE FROM kv WHERE key = ?1"},
        {&list_, "SELECT key FROM kv ORDER BY key"},
    };
    for (const auto& [stmt, sql] : statements)
        if ((rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr)) !=
            SQLITE_OK)
            return rc;
    // From here on no use waits longer than the short timeout.
    sqlite3_busy_timeout(db_, static_cast<int>(options_.busyTimeout.count()));
    if (readOnly)
        noteFault(SaveFault::ReadOnly);
    return SQLITE_OK;
}

// Works on a half-made or already closed connection, since finalizing a null statement does
// nothing and the pointers are nulled. Statements go first because sqlite3_close refuses while one
// is still open.
void SqliteKeyValueStore::disconnect() {
    for (sqlite3_stmt** stmt : {&select_, &upsert_, &delete_, &list_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_)
        sqlite3_close(db_);
    db_ = nullptr;
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    faultListener_ = nullptr; // whoever listens may be gone already
    if (options_.retryTimer)
        options_.retryTimer->stop();
    // The program is closing: the last pending changes may wait as long as opening did for a
    // lock; past that they are lost with the run.
    if (!pending_.empty()) {
        if (!select_ && persistent_ && connect(utf8(file_), options_.openWait) != SQLITE_OK)
            disconnect();
        if (select_) {
            sqlite3_busy_timeout(db_, static_cast<int>(options_.openWait.count()));
            writeAll();
        }
    }
    disconnect();
}

std::optional<std::filesystem::path> SqliteKeyValueStore::takeMovedAside() {
    auto path = std::move(movedAside_);
    // A moved-from optional still counts as holding a value, so without the reset a later call
    // would return a path again.
    movedAside_.reset();
    return path;
}

int SqliteKeyValueStore::ready() {
    if (select_)
        return SQLITE_OK;
    if (!persistent_)
        return SQLITE_CANTOPEN;
    const int rc = connect(utf8(file_), options_.busyTimeout);
    if (rc != SQLITE_OK)
        disconnect();
    return rc;
}

void SqliteKeyValueStore::noteFault(SaveFault fault) {
    if (fault_)
        return;
    fault_ = newFault_ = fault;
    if (faultListener_)
        faultListener_();
}

void SqliteKeyValueStore::failed(int rc) {
    if (isBusy(rc)) {
        if (options_.retryTimer)
            options_.retryTimer->start(options_.retryDelay, [this] { writePending(); });
        return;
    }
    switch (rc & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
        noteFault(SaveFault::ReadOnly);
        break;
    case SQLITE_FULL:
        noteFault(SaveFault::DiskFull);
        break;
    default:
        noteFault(SaveFault::WriteFailed);
    }
}

int SqliteKeyValueStore::writeAll() {
    int rc = exec(db_, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK)
        return rc;
    for (const auto& [key, value] : pending_) {
        if (value) {
            bindText(upsert_, 1, key);
            bindText(upsert_, 2, *value);
            rc = runToEnd(upsert_);
        } else {
            bindText(delete_, 1, key);
            rc = runToEnd(delete_);
        }
        if (rc != SQLITE_DONE) {
            exec(db_, "ROLLBACK");
            return rc;
        }
    }
    if ((rc = exec(db_, "COMMIT")) != SQLITE_OK) {
        exec(db_, "ROLLBACK");
        return rc;
    }
    pending_.clear();
    return SQLITE_OK;
}

bool SqliteKeyValueStore::writePending() {
    if (pending_.empty())
        return true;
    int rc = ready();
    if (rc == SQLITE_OK)
        rc = writeAll();
    if (rc == SQLITE_OK) {
        if (options_.retryTimer)
            options_.retryTimer->stop();
        return true;
    }
    failed(rc);
    return false;
}

StoredText SqliteKeyValueStore::read(std::string_view key) {
    if (const auto change = pending_.find(key); change != pending_.end())
        return {change->second, false};
    // Kept in memory for this run, nothing on disk is ours to lose: what cannot be read there
    // is absent.
    if (ready() != SQLITE_OK)
        return {std::nullopt, persistent_};
    bindText(select_, 1, key);
    StoredText stored;
    const int rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
        if (text)
            stored.text.emplace(text, static_cast<std::size_t>(sqlite3_column_bytes(select_, 0)));
        else
            stored.text.emplace(); // a stored NULL reads as empty text
    } else if (rc != SQLITE_DONE) {
        stored.unreadable = true;
    }
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return stored;
}

bool SqliteKeyValueStore::set(std::string_view key, std::string_view value) {
    pending_.insert_or_assign(std::string(key), std::string(value));
    return writePending();
}

bool SqliteKeyValueStore::remove(std::string_view key) {
    pending_.insert_or_assign(std::string(key), std::nullopt);
    return writePending();
}

std::vector<std::string> SqliteKeyValueStore::keys() {
    std::vector<std::string> out;
    if (ready() == SQLITE_OK) {
        while (sqlite3_step(list_) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(list_, 0));
            out.emplace_back(text ? text : "",
                             static_cast<std::size_t>(sqlite3_column_bytes(list_, 0)));
        }
        sqlite3_reset(list_);
    }
    if (pending_.empty())
        return out;
    // Both lists are in byte order: merge them, the pending change deciding for its key.
    std::vector<std::string> merged;
    merged.reserve(out.size() + pending_.size());
    auto change = pending_.begin();
    for (std::string& key : out) {
        for (; change != pending_.end() && change->first < key; ++change)
            if (change->second)
                merged.push_back(change->first);
        if (change != pending_.end() && change->first == key) {
            if (change->second)
                merged.push_back(std::move(key));
            ++change;
        } else {
            merged.push_back(std::move(key));
        }
    }
    for (; change != pending_.end(); ++change)
        if (change->second)
            merged.push_back(change->first);
    return merged;
}

bool SqliteKeyValueStore::removeAll(const std::vector<std::string>& keys) {
    for (const std::string& key : keys)
        pending_.insert_or_assign(key, std::nullopt);
    return writePending();
}

} // namespace ritmora::state
