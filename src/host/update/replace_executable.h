#pragma once
// Putting a new program file in place of the running one, keeping the old one beside it under
// the old-file name (old_executable.h) until the new program deletes it at its start.

#include <filesystem>
#include <system_error>

namespace ritmora::host {

// Puts `staged`, a complete file already on disk in the program's folder, in place of
// `program`:
// 1. deletes any file at the old path (a clean-up that failed before), ignoring failure;
// 2. gives the program file the old path as a second name (a hard link), or, where the file
//    system has none, renames it there; on failure nothing has changed;
// 3. renames `staged` over the program path, so the program path always names a whole file;
//    on failure the old path goes again (the program file is still in place);
// 4. makes the folder's new names durable (fsync of the folder).
// None on success, else the system's error.
std::error_code replaceExecutable(const std::filesystem::path& program,
                                  const std::filesystem::path& staged);

// Whether this user may replace the program file: it and its folder are writable. A program
// installed by the system's package manager is not, and updates come from there instead.
bool canReplaceProgramFile(const std::filesystem::path& program);

} // namespace ritmora::host
