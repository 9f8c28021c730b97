#pragma once
// The new program file while it is downloaded: a hidden file in the program's own folder
// (".NAME.update-XXXXXX"), so that putting it in place is a rename within one file system and
// the download never has to sit in memory. The file is removed when this object goes, unless
// it was put in place. POSIX; a Windows port needs its own version of this file.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <system_error>
#include <variant>

namespace ritmora::host {

class StagedProgramFile {
public:
    // Creates the empty file beside `program`, readable and writable by its owner only until
    // it is finished.
    static std::variant<std::unique_ptr<StagedProgramFile>, std::error_code>
    create(const std::filesystem::path& program);
    ~StagedProgramFile();

    StagedProgramFile(const StagedProgramFile&) = delete;
    StagedProgramFile& operator=(const StagedProgramFile&) = delete;

    // Writes all of `bytes` at the end; the system's error on failure (ENOSPC on a full disk).
    std::error_code append(std::span<const std::uint8_t> bytes);
    // Makes the content durable (fsync), makes the file executable by whoever could run a
    // program (0755) and closes it.
    std::error_code finish();

    const std::filesystem::path& path() const { return path_; }
    std::uint64_t size() const { return size_; }
    // The file now lies under another name: nothing is left to remove.
    void release() { path_.clear(); }

private:
    StagedProgramFile() = default;

    std::filesystem::path path_;
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

} // namespace ritmora::host
