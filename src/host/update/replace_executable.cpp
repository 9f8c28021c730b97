/*
 * Swaps a new program file in under the program's path and keeps the old one under a second name,
 * so that a failed last rename can be undone. replaceExecutable works on names alone and copies no
 * content; canReplaceProgramFile tells beforehand whether the user's rights allow it.
 */
#include "host/update/replace_executable.h"

#include "host/old_executable.h"

#if !defined(_WIN32)
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace ritmora::host {

namespace {

// A bare file name has an empty parent path, which open and access would refuse, so "." stands for
// the current folder.
std::filesystem::path folderOf(const std::filesystem::path& program) {
    return program.parent_path().empty() ? "." : program.parent_path();
}

#if !defined(_WIN32)
// The renames are in the folder's own data: until it is written out, a power cut can take
// them back. A failure changes nothing already done, so it is not reported.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
#endif

} // namespace

std::error_code replaceExecutable(const std::filesystem::path& program,
                                  const std::filesystem::path& staged) {
    const std::filesystem::path old = oldExecutablePath(program);
    std::error_code ignored;
    std::filesystem::remove(old, ignored);

    std::error_code error;
    bool linked = false;
#if !defined(_WIN32)
    linked = ::link(program.c_str(), old.c_str()) == 0;
    if (!linked && errno == ENOENT)
        return {errno, std::system_category()};
#endif
    if (!linked) {
        std::filesystem::rename(program, old, error);
        if (error)
            return error;
    }

    std::filesystem::rename(staged, program, error);
    // The undo follows the way taken above: a linked program still has its own name and only loses
    // the second one, a renamed program has to be moved back.
    if (error) {
        if (linked)
            std::filesystem::remove(old, ignored);
        else
            std::filesystem::rename(old, program, ignored);
        return error;
    }
#if !defined(_WIN32)
    syncFolder(folderOf(program));
#endif
    return {};
}

bool canReplaceProgramFile(const std::filesystem::path& program) {
#if defined(_WIN32)
    (void)program;
    return true;
#else
    const std::filesystem::path folder = folderOf(program);
    return ::access(program.c_str(), W_OK) == 0 && ::access(folder.c_str(), W_OK | X_OK) == 0;
#endif
}

} // namespace ritmora::host
