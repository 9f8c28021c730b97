/*
 * Swaps a program file for new bytes while keeping the old file under a second name. The old file
 * is renamed first, the writer then creates the new one at the free path, and a failed write
 * triggers the move back. The writer is passed in, with writeProgramFile as the default that also
 * sets the execute permissions.
 */
#include "host/update/replace_executable.h"

#include "host/old_executable.h"

#include <fstream>

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace ritmora::host {

namespace {

std::string describe(const std::error_code& error) {
    return error.message();
}

} // namespace

std::error_code writeProgramFile(const std::filesystem::path& path,
                                 std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return std::make_error_code(std::errc::permission_denied);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes the buffer, so the test after it also sees a write that failed late, such as
    // on a full disk.
    out.close();
    if (!out)
        return std::make_error_code(std::errc::io_error);
    std::error_code error;
    using std::filesystem::perms;
    // A newly created file is not executable on Unix; this sets mode 0755.
    std::filesystem::permissions(path,
                                 perms::owner_all | perms::group_read | perms::group_exec |
                                     perms::others_read | perms::others_exec,
                                 error);
    return error;
}

std::optional<std::string> replaceExecutable(const std::filesystem::path& program,
                                             std::span<const std::uint8_t> bytes,
                                             const ProgramFileWriter& write) {
    const std::filesystem::path old = oldExecutablePath(program);
    std::error_code ignored;
    std::filesystem::remove(old, ignored);

    std::error_code error;
    // A running program's file can usually be renamed but not overwritten, so its name is freed
    // instead.
    std::filesystem::rename(program, old, error);
    if (error)
        return describe(error);

    error = write(program, bytes);
    if (error) {
        // Whatever the failed write left goes, so the old file can take its name back.
        std::filesystem::remove(program, ignored);
        // A failure to move back is not reported; the caller gets the write's error.
        std::filesystem::rename(old, program, ignored);
        return describe(error);
    }
    return std::nullopt;
}

bool canReplaceProgramFile(const std::filesystem::path& program) {
#if defined(_WIN32)
    (void)program;
    return true;
#else
    const std::filesystem::path folder =
        program.parent_path().empty() ? "." : program.parent_path();
    // Renaming and creating entries needs write and search permission on the folder, not just a
    // writable file. A bare file name has no parent, so "." stands in.
    return ::access(program.c_str(), W_OK) == 0 && ::access(folder.c_str(), W_OK | X_OK) == 0;
#endif
}

} // namespace ritmora::host
