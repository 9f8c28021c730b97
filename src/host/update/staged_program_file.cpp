#include "host/update/staged_program_file.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace ritmora::host {

namespace {

std::error_code lastError() {
    return {errno, std::system_category()};
}

} // namespace

std::variant<std::unique_ptr<StagedProgramFile>, std::error_code>
StagedProgramFile::create(const std::filesystem::path& program) {
    const std::filesystem::path folder =
        program.parent_path().empty() ? "." : program.parent_path();
    std::string pattern =
        (folder / ("." + program.filename().string() + ".update-XXXXXX")).string();
    // mkstemp makes the file with mode 0600, whatever the umask.
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return lastError();
    std::unique_ptr<StagedProgramFile> file(new StagedProgramFile);
    file->path_ = pattern;
    file->fd_ = fd;
    return file;
}

StagedProgramFile::~StagedProgramFile() {
    if (fd_ >= 0)
        ::close(fd_);
    if (!path_.empty())
        ::unlink(path_.c_str());
}

std::error_code StagedProgramFile::append(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return lastError();
        if (n == 0)
            return std::make_error_code(std::errc::io_error);
        bytes = bytes.subspan(std::size_t(n));
        size_ += std::uint64_t(n);
    }
    return {};
}

std::error_code StagedProgramFile::finish() {
    if (::fchmod(fd_, S_IRWXU | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH) != 0)
        return lastError();
    // Without the fsync a power cut soon after the rename can leave an empty program file:
    // the new name may reach the disk before the content does.
    if (::fsync(fd_) != 0)
        return lastError();
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0)
        return lastError();
    return {};
}

} // namespace ritmora::host
