#pragma once
// Putting a new program file in place of the running one, keeping the old one beside it under
// the old-file name (old_executable.h) until the new program deletes it at its start.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <system_error>

namespace ritmora::host {

// Writes the bytes as the whole content of a new file at the path.
using ProgramFileWriter =
    std::function<std::error_code(const std::filesystem::path&, std::span<const std::uint8_t>)>;

// Creates the file with the bytes, executable by whoever could run the old one.
std::error_code writeProgramFile(const std::filesystem::path& path,
                                 std::span<const std::uint8_t> bytes);

// 1. deletes any file at the old path (a clean-up that failed before), ignoring failure;
// 2. renames the program file to the old path; on failure nothing has changed;
// 3. writes the bytes at the program path; on failure the old file is moved back.
// None on success, else the failure's text.
std::optional<std::string> replaceExecutable(const std::filesystem::path& program,
                                             std::span<const std::uint8_t> bytes,
                                             const ProgramFileWriter& write = writeProgramFile);

// Whether this user may replace the program file: it and its folder are writable. A program
// installed by the system's package manager is not, and updates come from there instead.
bool canReplaceProgramFile(const std::filesystem::path& program);

} // namespace ritmora::host
