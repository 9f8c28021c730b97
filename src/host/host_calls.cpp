/*
 * Turns the interface's requests into named host commands and translates each reply back. A save
 * yields a path or a failure text, while the other two calls pass on just the optional failure and
 * drop the reply's value.
 */
#include "host/host_calls.h"

#include "host/sanitize_file_name.h"

namespace ritmora::host {

SavedFile saveDownload(HostCommands& commands, std::string_view name,
                       std::span<const std::uint8_t> bytes, std::string_view /*mimeType*/) {
    const HostReply reply = commands.call(
        "save_download",
        HostRequest::raw(bytes, {{std::string(fileNameHeader), sanitizeFileName(name)}}));
    if (!reply.ok())
        return {std::nullopt, *reply.failure};
    // A successful reply without a string holds no path, and get<std::string>() would throw on it,
    // so it becomes a failure.
    if (!reply.value.is_string())
        return {std::nullopt, std::string(failures::unknownPath)};
    return {reply.value.get<std::string>(), {}};
}

std::optional<std::string> revealPath(HostCommands& commands, std::string_view path) {
    return commands.call("reveal_path", HostRequest::arguments({{"path", std::string(path)}}))
        .failure;
}

std::optional<std::string> openUrl(HostCommands& commands, std::string_view address) {
    return commands.call("open_url", HostRequest::arguments({{"url", std::string(address)}}))
        .failure;
}

SaveDownload downloadSaver(HostCommands& commands) {
    // Captures by reference: `commands` must outlive the returned function.
    return [&commands](const std::string& name, std::span<const std::uint8_t> bytes,
                       const std::string& mimeType) {
        return saveDownload(commands, name, bytes, mimeType);
    };
}

} // namespace ritmora::host
