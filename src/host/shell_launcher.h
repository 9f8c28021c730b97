#pragma once
// The two things the host asks of the desktop: show a file in the file manager, and open a
// web address in the default browser. One implementation per system (host_platform.h).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ritmora::host {

class ShellLauncher {
public:
    virtual ~ShellLauncher() = default;

    // Starts the file manager with the file selected and returns without waiting for it.
    // The failure's text when it could not be started.
    virtual std::optional<std::string> showInFileManager(const std::filesystem::path& file) = 0;

    // Hands the address, unchanged and as one value that no shell parses, to the default
    // browser. The failure's text when that could not be asked.
    virtual std::optional<std::string> openInBrowser(std::string_view url) = 0;
};

// The Downloads folder as the system names it, looked up at every call; none when the
// system cannot tell.
using DownloadsFolderLookup = std::function<std::optional<std::filesystem::path>()>;

} // namespace ritmora::host
