#pragma once
// The interface's side of the host commands: the calls the screens make. Interface thread.

#include "host/host_commands.h"
#include "host/save_download.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ritmora::host {

// Sanitises the name (sanitizeFileName) and calls save_download with the bytes as the raw
// body and the name in "x-file-name". The saved file's full path, or the host's failure text
// ("missing file name", "bad file name", …). The host does not use the MIME type.
SavedFile saveDownload(HostCommands& commands, std::string_view name,
                       std::span<const std::uint8_t> bytes, std::string_view mimeType);

// reveal_path with {path}; the failure's text, which the screens do not show.
std::optional<std::string> revealPath(HostCommands& commands, std::string_view path);

// open_url with {url}; the failure's text, which the screens do not show.
std::optional<std::string> openUrl(HostCommands& commands, std::string_view address);

// saveDownload over these commands, for the certificate exporter.
SaveDownload downloadSaver(HostCommands& commands);

} // namespace ritmora::host
