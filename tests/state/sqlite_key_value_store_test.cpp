/*
 * Runs the key-value store against real database files in temporary folders, closing and reopening
 * it to see what reached the disk. Faults are made from outside the store, by overwriting bytes,
 * holding the file, or using a raw sqlite3 connection that plays another program. The thread
 * through the tests is how the store tells its troubles apart: damage moves the file aside and is
 * reported through takeMovedAside, while a lock or a failed read leaves the file in place and
 * shows in the result of the call. When no file can be made at all, values live in memory.
 */
#include "file_hold.h"
#include "state/sqlite_key_value_store.h"
#include "temp_dir.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace ritmora::state {
namespace {

using testing::FileHold;
using testing::TempDir;

// Reads in binary mode so that comparisons are byte for byte. A file that cannot be opened gives
// an empty string, not an error.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SqliteKeyValueStore, KeepsValuesAcrossReopenAndListsAndRemovesKeys) {
    TempDir dir;
    {
        auto kv = SqliteKeyValueStore::open(dir.db());
        EXPECT_TRUE(kv->isPersistent());
        EXPECT_FALSE(kv->get("cw.a"));
        EXPECT_TRUE(kv->set("cw.a", "1"));
        EXPECT_TRUE(kv->set("cw.b", "{\"x\":\"ção\"}"));
        EXPECT_TRUE(kv->set("cw.a", "2"));
        // An empty value is still a value: after reopening, get returns "" for it, whereas a key
        // never set gives no value at all.
        EXPECT_TRUE(kv->set("empty", ""));
        // Removing a key that is not there counts as success; removeAll below likewise succeeds
        // with one unknown name in its list.
        EXPECT_TRUE(kv->remove("missing"));
    }
    auto kv = SqliteKeyValueStore::open(dir.db());
    EXPECT_FALSE(kv->takeMovedAside());
    EXPECT_EQ(kv->get("cw.a"), "2");
    EXPECT_EQ(kv->get("cw.b"), "{\"x\":\"ção\"}");
    EXPECT_EQ(kv->get("empty"), "");
    // The keys come in sorted order, and "cw.a" appears once although it was set twice.
    EXPECT_EQ(kv->keys(), (std::vector<std::string>{"cw.a", "cw.b", "empty"}));
    EXPECT_TRUE(kv->remove("cw.a"));
    EXPECT_TRUE(kv->removeAll({"cw.b", "not-there"}));
    EXPECT_EQ(kv->keys(), std::vector<std::string>{"empty"});
}

TEST(SqliteKeyValueStore, UsesTheWriteAheadLogAndCreatesItsFolder) {
    TempDir dir;
    // Neither "nested" nor "folder" exists yet, so open has to create both levels.
    const auto file = dir.path() / "nested" / "folder" / "ritmora.sqlite3";
    auto kv = SqliteKeyValueStore::open(file);
    ASSERT_TRUE(kv->set("k", "v"));
    EXPECT_TRUE(std::filesystem::exists(file));
    // The journal mode is recorded in the database file, so a separate plain connection can see
    // what the store chose.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // The text belongs to the statement, so it is compared before the statement is finalized.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// A file that is not a database, and a database whose pages were overwritten, are both moved
// aside with their bytes intact, and a fresh database takes their place.
TEST(SqliteKeyValueStore, MovesADamagedFileAsideAndStartsAFreshOne) {
    TempDir dir;
    {
        // A real database with enough rows to span many pages, then its middle overwritten.
        auto kv = SqliteKeyValueStore::open(dir.db());
        // 400 values of 300 bytes come to about 120,000 bytes, well beyond the range overwritten
        // below.
        for (int i = 0; i < 400; ++i)
            kv->set("cw.k" + std::to_string(i), std::string(300, 'x'));
    }
    {
        // The store is closed by now, and SQLite folds the write-ahead log into the main file when
        // the last connection closes, so the junk lands on the real data. It covers bytes 12,288
        // to 28,671 and leaves the header at the start intact, so looking at the header alone
        // would not reveal the damage.
        std::fstream f(dir.db(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4096 * 3);
        const std::string junk(4096 * 4, '\x5a');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    // The damaged bytes are read into the table up front, because the loop deletes that file on
    // its first pass.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"not a database", "this is not an SQLite file, just some text\n"},
        {"overwritten pages", readFile(dir.db())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir.db());
        std::ofstream(dir.db(), std::ios::binary) << c.bytes;

        auto kv = SqliteKeyValueStore::open(dir.db());
        // Asked before any read or write, so the damage has to be noticed while opening.
        const auto moved = kv->takeMovedAside();
        ASSERT_TRUE(moved);
        EXPECT_FALSE(kv->takeMovedAside()) << "told only once";
        EXPECT_TRUE(kv->isPersistent());
        EXPECT_EQ(moved->parent_path(), dir.path());
        EXPECT_TRUE(moved->filename().string().starts_with("ritmora.sqlite3.damaged-20")) << *moved;
        EXPECT_EQ(readFile(*moved), c.bytes);
        EXPECT_TRUE(kv->keys().empty());
        EXPECT_TRUE(kv->set("cw.fresh", "1"));
        // Closing first means the value read next comes from the fresh file and not from this
        // connection.
        kv.reset();
        EXPECT_EQ(SqliteKeyValueStore::open(dir.db())->get("cw.fresh"), "1");
    }
}

TEST(SqliteKeyValueStore, MoveAsideNeverOverwritesAnEarlierCopy) {
    TempDir dir;
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // file is moved.
    std::ofstream(dir.db()) << "first";
    const auto a = moveAside(dir.db());
    std::ofstream(dir.db()) << "second";
    const auto b = moveAside(dir.db());
    ASSERT_TRUE(a && b);
    // The two moves follow each other at once, so a name made from a coarse time alone could
    // repeat.
    EXPECT_NE(*a, *b);
    EXPECT_EQ(readFile(*a), "first");
    EXPECT_EQ(readFile(*b), "second");
    EXPECT_FALSE(moveAside(dir.path() / "absent"));
}

// Two running copies of the program over one file: both write, neither loses the other's
// keys, and the file stays sound.
TEST(SqliteKeyValueStore, TwoCopiesShareTheFileWithoutDamage) {
    TempDir dir;
    auto first = SqliteKeyValueStore::open(dir.db());
    auto second = SqliteKeyValueStore::open(dir.db());
    EXPECT_FALSE(second->takeMovedAside());
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(first->set("cw.first." + std::to_string(i), std::to_string(i)));
        ASSERT_TRUE(second->set("cw.second." + std::to_string(i), std::to_string(i)));
        ASSERT_TRUE(first->set("cw.shared", "first " + std::to_string(i)));
        // The second copy writes the shared key last in each round, so it ends as "second 199".
        // With 200 keys from each copy and the shared one, the file holds 401.
        ASSERT_TRUE(second->set("cw.shared", "second " + std::to_string(i)));
    }
    // Each copy sees the other's writes without reopening.
    EXPECT_EQ(first->get("cw.second.199"), "199");
    EXPECT_EQ(second->get("cw.first.199"), "199");
    EXPECT_EQ(first->get("cw.shared"), "second 199");
    first.reset();
    second.reset();
    auto again = SqliteKeyValueStore::open(dir.db());
    EXPECT_FALSE(again->takeMovedAside());
    EXPECT_EQ(again->keys().size(), 401u);
}

// A copy that holds a write lock delays the other's write until it lets go: the write is not
// reported done while the lock is held, and lands with the next one.
TEST(SqliteKeyValueStore, WaitsForAWriteLockHeldByAnotherCopy) {
    TempDir dir;
    auto kv = SqliteKeyValueStore::open(dir.db());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dir.db().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock straight away, with no need to write anything.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto quick = SqliteKeyValueStore::open(dir.db(), {std::chrono::milliseconds(50), false});
    EXPECT_FALSE(quick->set("cw.k", "blocked")) << "the lock is still held";
    EXPECT_FALSE(quick->takeMovedAside()) << "a locked file is not a damaged one";
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // The same store object recovers without being reopened, and the other copy reads the new
    // value.
    EXPECT_TRUE(quick->set("cw.k", "free"));
    EXPECT_EQ(kv->get("cw.k"), "free");
}

// A key that cannot be read is told from an absent one, and reads again once the fault is
// gone: at connecting (the file held by another program before the store connected) and at
// the read itself (the table gone from under a connected store).
TEST(SqliteKeyValueStore, TellsAKeyThatCannotBeReadFromAnAbsentOne) {
    using Release = std::function<void()>;
    const SqliteKeyValueStore::Options quick{std::chrono::milliseconds(50), false};
    const struct {
        const char* what;
        // Opens the store under test into `kv` with the fault in place; returns its end.
        std::function<Release(const std::filesystem::path&,
                              std::unique_ptr<SqliteKeyValueStore>& kv)>
            fault;
    } cases[] = {
        {"file held",
         [&](const std::filesystem::path& file, std::unique_ptr<SqliteKeyValueStore>& kv) {
             // The hold is shared because the returned closure must keep it alive after this
             // function ends, and std::function needs a closure that can be copied.
             auto hold = std::make_shared<FileHold>(file);
             EXPECT_TRUE(hold->held());
             kv = SqliteKeyValueStore::open(file, quick);
             return [hold] { hold->release(); };
         }},
        {"table gone",
         [&](const std::filesystem::path& file, std::unique_ptr<SqliteKeyValueStore>& kv) {
             kv = SqliteKeyValueStore::open(file, quick);
             // This read proves that the connection works before the table is renamed under it.
             EXPECT_EQ(kv->get("cw.k"), "stored") << "connected";
             sqlite3* other = nullptr;
             sqlite3_open(file.c_str(), &other);
             EXPECT_EQ(
                 sqlite3_exec(other, "ALTER TABLE kv RENAME TO away", nullptr, nullptr, nullptr),
                 SQLITE_OK);
             // The closure takes over the raw connection: it puts the table's name back, then
             // closes it.
             return [other] {
                 sqlite3_exec(other, "ALTER TABLE away RENAME TO kv", nullptr, nullptr, nullptr);
                 sqlite3_close(other);
             };
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // The temporary store closes at the end of this statement, so the value is in the file
        // before the fault is set up.
        ASSERT_TRUE(SqliteKeyValueStore::open(dir.db())->set("cw.k", "stored"));
        std::unique_ptr<SqliteKeyValueStore> kv;
        const Release release = c.fault(dir.db(), kv);
        // The absent key must also read as unreadable: while the fault lasts, the store cannot
        // know that it is absent.
        for (const char* key : {"cw.k", "cw.absent"}) {
            const StoredText read = kv->read(key);
            EXPECT_TRUE(read.unreadable) << key;
            EXPECT_FALSE(read.text) << key;
        }
        EXPECT_FALSE(kv->takeMovedAside()) << "a fault in reading is not damage";

        release();
        // Read through the same store object, so recovery needs no reopening, and now the two keys
        // give different answers.
        const StoredText stored = kv->read("cw.k");
        EXPECT_EQ(stored.text, "stored");
        EXPECT_FALSE(stored.unreadable);
        const StoredText absent = kv->read("cw.absent");
        EXPECT_FALSE(absent.text);
        EXPECT_FALSE(absent.unreadable);
    }
}

TEST(SqliteKeyValueStore, KeepsValuesInMemoryWhenNoFileCanBeMade) {
    TempDir dir;
    std::ofstream(dir.path() / "file") << "a file where a folder should be";
    // A regular file stands where the parent folder should be, so neither the folder nor the
    // database can be created.
    auto kv = SqliteKeyValueStore::open(dir.path() / "file" / "ritmora.sqlite3");
    EXPECT_FALSE(kv->isPersistent());
    // A set that reports true does not by itself mean the value is on disk; isPersistent is what
    // tells the two situations apart.
    EXPECT_TRUE(kv->set("cw.k", "v"));
    EXPECT_EQ(kv->get("cw.k"), "v");
}

} // namespace
} // namespace ritmora::state
