#pragma once
// The persistent key-value store: one SQLite database file with a table kv(key, value).
//
// Durability: the journal is a write-ahead log and every change is its own transaction, so when
// set returns true the change is in the log file through the operating system. A crash of the
// program after that cannot lose it; synchronous=NORMAL skips only the fsync that guards
// against power loss and keeps a set well under a millisecond.
//
// Never waiting long on the interface thread: another running copy of the program (or any
// program) holding the file is waited for only up to a short busy timeout per use. A change
// that could not be written then stays pending in memory, reads see it, and it is written
// with every other pending change, in one transaction, when the retry timer fires or at the
// next change; only the last change of a key is kept, so the learner's last change wins once
// the lock is free. Opening waits longer, once (`openWait`), so that the records read at start
// are not taken as unreadable for a moment's lock; after that a file still held reads as
// unreadable at once, and the store connects again on each use.
//
// A file that refuses the change (opened read-only, a full disk, a failed write) keeps it
// pending as well: the learner's changes stand in memory for this run, each later change tries
// again, and the fault is reported once (takeSaveFault) so the interface can say that nothing
// is being saved. set returns true only for a change that is on disk.
//
// A file that cannot be opened or is damaged is renamed with the date and time in its name
// (never deleted) and a fresh database is started. Interface thread only.

#include "state/key_value_store.h"
#include "state/retry_timer.h"
#include "state/save_fault.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace ritmora::state {

class SqliteKeyValueStore final : public KeyValueStore {
public:
    struct Options {
        // The longest a use of the store waits for a lock held elsewhere: short enough that
        // the interface never stalls visibly, long enough to ride out another copy's
        // sub-millisecond transactions.
        std::chrono::milliseconds busyTimeout{10};
        bool syncEveryCommit = false; // synchronous=FULL: also survives power loss, slower
        // The longest opening waits for a held file, once, so the records read at start see
        // the learner's data unless the file is held for longer than a moment. Also the wait
        // at closing for the last pending changes.
        std::chrono::milliseconds openWait{1000};
        // When to try pending changes again after the file was held.
        std::chrono::milliseconds retryDelay{250};
        // Fires the retries; without one, pending changes are tried again at the next change
        // and at closing only.
        RetryTimer* retryTimer = nullptr;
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
    // again on each use) or the read fails; a store kept in memory for this run never is. A
    // pending change reads as written.
    StoredText read(std::string_view key) override;
    // True when the change is on disk; false when it stays pending (see above).
    bool set(std::string_view key, std::string_view value) override;
    bool remove(std::string_view key) override;
    // The stored keys with the pending changes applied; only the pending ones while the file
    // cannot be read.
    std::vector<std::string> keys() override;
    bool removeAll(const std::vector<std::string>& keys) override;

    // Writes the pending changes now, waiting no longer than the busy timeout. True when none
    // is left. The retry timer calls this.
    bool writePending();
    bool hasPending() const { return !pending_.empty(); }

    // The first fault met in writing (a file opened read-only is one from the start), reported
    // once so the interface can tell the learner; later calls return none.
    std::optional<SaveFault> takeSaveFault() { return std::exchange(newFault_, std::nullopt); }
    // Called on the interface thread when a fault is met that takeSaveFault has not reported.
    void onSaveFault(std::function<void()> listener) { faultListener_ = std::move(listener); }

    // Where a damaged database was moved at open, reported once so the interface can tell the
    // learner; later calls return none.
    std::optional<std::filesystem::path> takeMovedAside();
    // False when the file could be neither opened nor replaced: nothing is kept after this run.
    bool isPersistent() const { return persistent_; }
    const std::filesystem::path& file() const { return file_; }

private:
    SqliteKeyValueStore() = default;
    int connect(const std::string& target, std::chrono::milliseconds wait);
    void disconnect();
    // Statements prepared, connecting again when an earlier try was refused; the SQLite code of
    // the refusal when not.
    int ready();
    // One transaction of every pending change; the SQLite code of the first failure.
    int writeAll();
    // What a failed write means: a lock to wait out (the retry timer), or a fault to report.
    void failed(int rc);
    void noteFault(SaveFault fault);

    Options options_;
    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* list_ = nullptr;
    std::optional<std::filesystem::path> movedAside_;
    bool persistent_ = true;
    // Changes not on disk yet, by key; none for a removal. Ordered, as keys() lists.
    std::map<std::string, std::optional<std::string>, std::less<>> pending_;
    std::optional<SaveFault> fault_;    // the first met
    std::optional<SaveFault> newFault_; // met, not reported yet
    std::function<void()> faultListener_;
};

// Renames the file (and its -wal and -shm companions) to "<name>.damaged-<UTC time>" beside
// it, adding "-2", "-3"... when that name is taken. Returns the new path of the main file,
// or none when it could not be renamed.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file);

} // namespace ritmora::state
