/*
 * Creates a file that must be new and fills it with the given bytes. Each platform supplies the
 * same three helpers over raw descriptors, and a failing helper leaves its cause in errno, from
 * which the shared write loop builds the returned error code.
 */
#include "host/new_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>

#ifdef _WIN32
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

namespace ritmora::host {

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

#ifdef _WIN32
int openNew(const std::filesystem::path& path) {
    int fd = -1;
    // _O_EXCL with _O_CREAT fails on anything already there.
    const errno_t error =
        _wsopen_s(&fd, path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                  _SH_DENYWR, _S_IREAD | _S_IWRITE);
    // _wsopen_s returns its error, so it is put in errno, where lastError looks on both platforms.
    if (error != 0) {
        errno = error;
        return -1;
    }
    return fd;
}
long long writeSome(int fd, const std::uint8_t* data, std::size_t size) {
    // _write takes an unsigned int count and returns an int, so a call is capped at 1 GiB; 2.5 GiB
    // needs at least three calls of the loop.
    return _write(fd, data, unsigned(std::min<std::size_t>(size, 1u << 30)));
}
int closeFile(int fd) {
    return _close(fd);
}
#else
int openNew(const std::filesystem::path& path) {
    // O_EXCL with O_CREAT fails on anything already there and never follows a link.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
}
long long writeSome(int fd, const std::uint8_t* data, std::size_t size) {
    return ::write(fd, data, size);
}
int closeFile(int fd) {
    return ::close(fd);
}
#endif

} // namespace

std::error_code writeNewFile(const std::filesystem::path& path,
                             std::span<const std::uint8_t> bytes) {
    const int fd = openNew(path);
    if (fd < 0)
        return lastError();
    std::size_t written = 0;
    while (written < bytes.size()) {
        const long long n = writeSome(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        // A result of zero sets no errno and could repeat forever, so it counts as io_error. The
        // code is taken before the close, which may overwrite errno.
        if (n <= 0) {
            const std::error_code error =
                n < 0 ? lastError() : std::make_error_code(std::errc::io_error);
            closeFile(fd);
            return error;
        }
        written += std::size_t(n);
    }
    // A delayed write error can surface at the close, so its result counts too.
    if (closeFile(fd) != 0)
        return lastError();
    return {};
}

} // namespace ritmora::host
