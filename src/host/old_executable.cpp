/*
 * Derives the name a replaced program file is kept under, and deletes the file of that name.
 */
#include "host/old_executable.h"

#include <system_error>

namespace ritmora::host {

std::filesystem::path oldExecutablePath(const std::filesystem::path& executable) {
    std::filesystem::path old = executable;
    old.replace_extension("old.exe");
    return old;
}

void removeOldExecutable(const std::filesystem::path& executable) {
    // An empty path would become ".old.exe" in the current folder.
    if (executable.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove(oldExecutablePath(executable), ignored);
}

} // namespace ritmora::host
