#pragma once
// The program file that an installed update leaves beside the new one.

#include <filesystem>

namespace ritmora::host {

// "X.exe" gives "X.old.exe"; a program file without an extension ("ritmora") gives
// "ritmora.old.exe" likewise, so every platform uses one rule.
std::filesystem::path oldExecutablePath(const std::filesystem::path& executable);

// Deletes the old program file beside `executable`. Every failure (normally: there is no
// such file) is ignored.
void removeOldExecutable(const std::filesystem::path& executable);

} // namespace ritmora::host
