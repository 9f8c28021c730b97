/*
 * Gives a test a private folder for as long as the object lives; db() only names a database path
 * inside it and creates nothing.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace ritmora::state::testing {

class TempDir {
public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ritmora-state-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so pattern holds the real name afterwards.
        if (!mkdtemp(pattern.data()))
            std::abort();
        path_ = pattern;
    }
    ~TempDir() {
        // With an error_code, a failed removal cannot throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path db() const { return path_ / "ritmora.sqlite3"; }

private:
    std::filesystem::path path_;
};

} // namespace ritmora::state::testing
