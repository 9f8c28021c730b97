#pragma once
// The persistent key-value store: one SQLite database file with a table kv(key, value).
//
// Durability: the journal is a write-ahead log and every set is its own transaction, so when
// set returns the change is in the log file through the operating system. A crash of the
// program after that cannot lose it; synchronous=NORMAL skips only the fsync that guards
// against power loss and keeps a set well under a millisecond. A second running copy of the
// program is serialised by SQLite's file locks and waits up to the busy timeout.
//
// A file that cannot be opened or is damaged is renamed with the date and time in its name
// (never deleted) and a fresh database is started. Interface thread only.

#include "state/key_value_store.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace ritmora::state {

class SqliteKeyValueStore final : public KeyValueStore {
public:
    struct Options {
        std::chrono::milliseconds busyTimeout{5000};
        bool syncEveryCommit = false; // synchronous=FULL: also survives power loss, slower
    };

    // Opens or creates the database file (its folder is created when missing). Never fails:
    // a damaged file is moved aside; when not even a fresh file can be made the store keeps
    // the values in memory for this run (see isPersistent).
    static std::unique_ptr<SqliteKeyValueStore> open(const std::filesystem::path& file);
    static std::unique_ptr<SqliteKeyValueStore> open(const std::filesystem::path& file,
                                                     Options options);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    // Unreadable when the file is held past the busy timeout (also at open: the store connects
    // again on each use) or the read fails; a store kept in memory for this run never is.
    StoredText read(std::string_view key) override;
    bool set(std::string_view key, std::string_view value) override;
    bool remove(std::string_view key) override;
    std::vector<std::string> keys() override;
    bool removeAll(const std::vector<std::string>& keys) override;

    // Where a damaged database was moved at open, reported once so the interface can tell the
    // learner; later calls return none.
    std::optional<std::filesystem::path> takeMovedAside();
    // False when the file could be neither opened nor replaced: nothing is kept after this run.
    bool isPersistent() const { return persistent_; }
    const std::filesystem::path& file() const { return file_; }

private:
    SqliteKeyValueStore() = default;
    int connect(const std::string& target, const Options& options);
    void disconnect();
    bool ready(); // statements prepared, connecting again when an earlier try was refused

    Options options_;
    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* list_ = nullptr;
    std::optional<std::filesystem::path> movedAside_;
    bool persistent_ = true;
};

// Renames the file (and its -wal and -shm companions) to "<name>.damaged-<UTC time>" beside
// it, adding "-2", "-3"... when that name is taken. Returns the new path of the main file,
// or none when it could not be renamed.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file);

} // namespace ritmora::state
