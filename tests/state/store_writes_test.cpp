// The database store when the file refuses or delays a write: a lock held by another
// connection, a file this process may only read, a full disk. Every case runs over a real
// SQLite file; what was written is checked from a fresh connection, as the next run sees it.

#include "file_hold.h"
#include "state/sqlite_key_value_store.h"
#include "temp_dir.h"
#include "write_faults.h"

#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace ritmora::state {
namespace {

using testing::FileHold;
using testing::TempDir;

// Fired by the test: the retries happen exactly when the test says.
class HandTimer final : public RetryTimer {
public:
    void start(std::chrono::milliseconds delay, std::function<void()> action) override {
        delay_ = delay;
        action_ = std::move(action);
    }
    void stop() override { action_ = nullptr; }

    bool armed() const { return static_cast<bool>(action_); }
    std::chrono::milliseconds delay() const { return delay_; }
    void fire() {
        auto action = std::exchange(action_, nullptr);
        if (action)
            action();
    }

private:
    std::function<void()> action_;
    std::chrono::milliseconds delay_{0};
};

// The text under the key as a new run reads it.
std::optional<std::string> onDisk(const std::filesystem::path& file, std::string_view key) {
    return SqliteKeyValueStore::open(file)->get(key);
}

// Another program's connection with the write lock: a transaction begun with BEGIN IMMEDIATE
// (readers go on, writers wait), in which it changed a key too.
class WriteLock {
public:
    explicit WriteLock(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db_);
        held_ =
            sqlite3_exec(db_, "BEGIN IMMEDIATE; INSERT OR REPLACE INTO kv VALUES('cw.a', 'theirs')",
                         nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~WriteLock() { release(); }
    bool held() const { return held_; }
    void release() {
        if (held_)
            sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        held_ = false;
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

// While another program holds the file, changes wait in memory: reads see them, nothing on
// disk claims them, the timer tries again, and once the lock is free the learner's last
// change of each key lands, in one go.
TEST(StoreWrites, WaitOutALockHeldElsewhereAndTheLastChangeWins) {
    const struct {
        const char* what;
        // Opens the store under test into `kv` while the lock is held; returns its release.
        std::function<std::function<void()>(const std::filesystem::path&, HandTimer&,
                                            std::unique_ptr<SqliteKeyValueStore>&)>
            hold;
    } cases[] = {
        {"write lock",
         [](const std::filesystem::path& file, HandTimer& timer,
            std::unique_ptr<SqliteKeyValueStore>& kv) {
             kv = SqliteKeyValueStore::open(file, {.retryTimer = &timer});
             auto lock = std::make_shared<WriteLock>(file);
             EXPECT_TRUE(lock->held());
             return [lock] { lock->release(); };
         }},
        // Exclusive locking mode, taken before the store opened: not even reading works.
        {"whole file",
         [](const std::filesystem::path& file, HandTimer& timer,
            std::unique_ptr<SqliteKeyValueStore>& kv) {
             auto hold = std::make_shared<FileHold>(file);
             EXPECT_TRUE(hold->held());
             kv = SqliteKeyValueStore::open(
                 file, {.openWait = std::chrono::milliseconds(20), .retryTimer = &timer});
             return [hold] { hold->release(); };
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        {
            auto before = SqliteKeyValueStore::open(dir.db());
            ASSERT_TRUE(before->set("cw.c", "doomed"));
            ASSERT_TRUE(before->set("cw.kept", "kept"));
        }
        HandTimer timer;
        std::unique_ptr<SqliteKeyValueStore> kv;
        const auto release = c.hold(dir.db(), timer, kv);

        EXPECT_FALSE(kv->set("cw.a", "1")) << "not on disk";
        EXPECT_TRUE(timer.armed());
        EXPECT_EQ(timer.delay(), SqliteKeyValueStore::Options{}.retryDelay);
        EXPECT_FALSE(kv->set("cw.b", "x"));
        EXPECT_FALSE(kv->remove("cw.c"));
        EXPECT_FALSE(kv->set("cw.a", "2"));
        EXPECT_TRUE(kv->hasPending());
        EXPECT_EQ(kv->get("cw.a"), "2");
        EXPECT_EQ(kv->get("cw.b"), "x");
        const StoredText removed = kv->read("cw.c");
        EXPECT_FALSE(removed.text);
        EXPECT_FALSE(removed.unreadable);
        timer.fire();
        EXPECT_TRUE(timer.armed()) << "still held: tried again later";
        EXPECT_FALSE(kv->takeSaveFault()) << "a lock is not a fault";

        release();
        EXPECT_NE(onDisk(dir.db(), "cw.a"), "2") << "not written before the retry";
        timer.fire();
        EXPECT_FALSE(kv->hasPending());
        EXPECT_FALSE(timer.armed());
        EXPECT_EQ(kv->keys(), (std::vector<std::string>{"cw.a", "cw.b", "cw.kept"}));
        kv.reset();
        EXPECT_EQ(onDisk(dir.db(), "cw.a"), "2");
        EXPECT_EQ(onDisk(dir.db(), "cw.b"), "x");
        EXPECT_FALSE(onDisk(dir.db(), "cw.c"));
        EXPECT_EQ(onDisk(dir.db(), "cw.kept"), "kept");
    }
}

// Without a timer the pending changes ride on the next change, or on closing: over a connected
// store (the write lock) and over one that could not connect yet (the whole file).
TEST(StoreWrites, PendingChangesLandWithTheNextChangeOrAtClosing) {
    for (const bool wholeFile : {false, true})
        for (const bool closing : {false, true}) {
            SCOPED_TRACE(std::string(wholeFile ? "whole file, " : "write lock, ") +
                         (closing ? "closing" : "next change"));
            TempDir dir;
            ASSERT_TRUE(SqliteKeyValueStore::open(dir.db())->set("cw.gone", "x"));
            std::unique_ptr<SqliteKeyValueStore> kv;
            std::optional<WriteLock> lock;
            std::optional<FileHold> hold;
            if (wholeFile) {
                hold.emplace(dir.db());
                kv = SqliteKeyValueStore::open(dir.db(),
                                               {.openWait = std::chrono::milliseconds(20)});
            } else {
                kv = SqliteKeyValueStore::open(dir.db());
                lock.emplace(dir.db());
            }
            ASSERT_TRUE(wholeFile ? hold->held() : lock->held());
            EXPECT_FALSE(kv->set("cw.a", "mine"));
            EXPECT_FALSE(kv->removeAll({"cw.gone"}));
            lock.reset();
            hold.reset();
            if (!closing) {
                EXPECT_TRUE(kv->set("cw.b", "next"));
            }
            kv.reset();
            EXPECT_EQ(onDisk(dir.db(), "cw.a"), "mine") << "after the lock's own change";
            EXPECT_FALSE(onDisk(dir.db(), "cw.gone"));
            EXPECT_EQ(onDisk(dir.db(), "cw.b"), closing ? std::nullopt : std::optional("next"));
        }
}

// A file that opens read-only: the learner's data reads, the fault is known before any
// change and told once, changes stand in memory for the run and the file is left as it was.
TEST(StoreWrites, AReadOnlyFileKeepsChangesInMemoryAndSaysSoOnce) {
    TempDir dir;
    ASSERT_TRUE(SqliteKeyValueStore::open(dir.db())->set("cw.a", "stored"));
    {
        testing::ReadOnlyFile readOnly(dir.db());
        ASSERT_TRUE(readOnly.inPlace());
        auto kv = SqliteKeyValueStore::open(dir.db());
        int told = 0;
        kv->onSaveFault([&told] { ++told; });
        EXPECT_TRUE(kv->isPersistent());
        EXPECT_FALSE(kv->takeMovedAside()) << "read-only is not damage";
        EXPECT_EQ(kv->takeSaveFault(), SaveFault::ReadOnly);
        EXPECT_FALSE(kv->takeSaveFault()) << "told once";
        EXPECT_EQ(kv->get("cw.a"), "stored");

        EXPECT_FALSE(kv->set("cw.a", "changed"));
        EXPECT_FALSE(kv->set("cw.b", "new"));
        EXPECT_EQ(kv->get("cw.a"), "changed");
        EXPECT_EQ(kv->keys(), (std::vector<std::string>{"cw.a", "cw.b"}));
        EXPECT_FALSE(kv->takeSaveFault());
        EXPECT_EQ(told, 0) << "the fault was met before the listener came";
    }
    EXPECT_EQ(onDisk(dir.db(), "cw.a"), "stored");
    EXPECT_FALSE(onDisk(dir.db(), "cw.b"));
}

// A disk with no room left: the change fails, is told once, stays in memory and lands with
// the next change once there is room again.
TEST(StoreWrites, AFullDiskKeepsChangesUntilThereIsRoom) {
    TempDir dir;
    testing::FullDisk disk(dir.path() / "disk", "256k");
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    const auto file = dir.path() / "disk" / "ritmora.sqlite3";
    ASSERT_TRUE(SqliteKeyValueStore::open(file)->set("cw.a", "stored"));
    auto kv = SqliteKeyValueStore::open(file);
    int told = 0;
    kv->onSaveFault([&told] { ++told; });
    disk.fill();

    const std::string big(64 * 1024, 'p');
    EXPECT_FALSE(kv->set("cw.progress", big));
    EXPECT_FALSE(kv->set("cw.a", "changed"));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(kv->takeSaveFault(), SaveFault::DiskFull);
    EXPECT_EQ(kv->get("cw.progress"), big);
    EXPECT_EQ(kv->get("cw.a"), "changed");

    disk.makeRoom();
    EXPECT_TRUE(kv->set("cw.b", "after"));
    EXPECT_FALSE(kv->hasPending());
    EXPECT_EQ(told, 1) << "told once";
    kv.reset();
    EXPECT_EQ(onDisk(file, "cw.progress"), big);
    EXPECT_EQ(onDisk(file, "cw.a"), "changed");
    EXPECT_EQ(onDisk(file, "cw.b"), "after");
}

} // namespace
} // namespace ritmora::state
