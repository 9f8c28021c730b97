#pragma once
// Another program holding the database file so that no other connection can read it: a
// connection in exclusive locking mode inside a write transaction. It can take the file only
// while no other connection has it open (in WAL mode every open connection keeps a shared lock
// on the file), so the store under test is opened after the hold is taken: its connecting then
// fails with SQLITE_BUSY past its busy timeout, at open and at every use, until the release.

#include <filesystem>
#include <sqlite3.h>

namespace ritmora::state::testing {

class FileHold {
public:
    explicit FileHold(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK ||
            sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE; BEGIN IMMEDIATE", nullptr, nullptr,
                         nullptr) != SQLITE_OK)
            release();
    }
    ~FileHold() { release(); }
    FileHold(const FileHold&) = delete;
    FileHold& operator=(const FileHold&) = delete;

    bool held() const { return db_ != nullptr; }
    // Closing the connection ends its transaction and its exclusive lock.
    void release() {
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

} // namespace ritmora::state::testing
