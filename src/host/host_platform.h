#pragma once
// This system's Downloads folder, file manager and browser. Each system has its own file:
// linux_host_platform.cpp (freedesktop), windows_host_platform.cpp, macos_host_platform.cpp.
// Interface thread; a QGuiApplication must exist.

#include "host/shell_launcher.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace ritmora::host {

// The user's Downloads folder as the system names it now; none when it cannot tell.
std::optional<std::filesystem::path> systemDownloadsFolder();

std::unique_ptr<ShellLauncher> createSystemShellLauncher();

} // namespace ritmora::host
