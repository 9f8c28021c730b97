#pragma once
// How a file the program made (a certificate, a practice recording) is handed over to be saved
// in the Downloads folder.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace ritmora::host {

// What saving a file gave: the saved file's full path, or the failure's text.
struct SavedFile {
    std::optional<std::string> path;
    std::string failure;
};

// Saves the bytes under the (not yet sanitised) name; the program's is the host's
// save_download (host/host_calls.h). Called on the interface thread.
using SaveDownload = std::function<SavedFile(
    const std::string& name, std::span<const std::uint8_t> bytes, const std::string& mimeType)>;

} // namespace ritmora::host
