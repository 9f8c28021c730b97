/*
 * Runs the host's commands, checking each request before acting on it. call() answers the file and
 * address commands on the spot, while start() hands the update commands and their callbacks to
 * updateTasks_. Saving turns the header into a bare name, then a free path, then a new file;
 * revealing checks the path against the same folder, first as text and then with links resolved.
 * Both ask for the Downloads folder anew on each call instead of keeping it.
 */
#include "host/host_commands.h"

#include "host/download_paths.h"
#include "host/new_file.h"

#include <system_error>

namespace ritmora::host {

namespace {

HostReply fail(std::string_view message) {
    return HostReply::fail(std::string(message));
}

// The text of a string argument, or none.
std::optional<std::string> stringArgument(const HostRequest& request, const char* name) {
    const Json* args = request.json();
    // A raw-bytes request has no JSON, so it gives none here, just like a missing or non-string
    // argument.
    if (!args || !args->is_object())
        return std::nullopt;
    const auto found = args->find(name);
    if (found == args->end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

// Anything already at a path that looked free (another program was quicker) moves the file
// on to the next free name; this many tries at most.
constexpr int maxWriteAttempts = 100;

} // namespace

HostCommands::HostCommands(DownloadsFolderLookup downloadsFolder, ShellLauncher& launcher)
    : downloadsFolder_(std::move(downloadsFolder))
    , launcher_(&launcher) {}

HostReply HostCommands::call(std::string_view command, const HostRequest& request) {
    if (command == "save_download")
        return saveDownload(request);
    if (command == "reveal_path")
        return revealPath(request);
    if (command == "open_url")
        return openUrl(request);
    return fail(failures::unknownCommand);
}

void HostCommands::start(std::string_view command, UpdateTasks::Progress onProgress,
                         UpdateTasks::Done done) {
    // Each branch returns, so the moved callbacks are not used again. Without updateTasks_ both
    // names fall through, and done runs before start() returns.
    if (updateTasks_ && command == "check_update")
        return updateTasks_->checkUpdate(std::move(done));
    if (updateTasks_ && command == "install_update")
        return updateTasks_->installUpdate(std::move(onProgress), std::move(done));
    done(fail(failures::unknownCommand));
}

HostReply HostCommands::saveDownload(const HostRequest& request) {
    const std::span<const std::uint8_t>* bytes = request.bytes();
    if (!bytes)
        return fail(failures::expectedRawBytes);
    const std::optional<std::string_view> wanted = request.header(fileNameHeader);
    // An empty header passes isHeaderText, as no byte breaks the rule, and is refused below as a
    // bad name.
    if (!wanted || !isHeaderText(*wanted))
        return fail(failures::missingFileName);
    const std::optional<std::string> name = finalNameComponent(*wanted);
    if (!name)
        return fail(failures::badFileName);

    const std::optional<std::filesystem::path> folder = downloadsFolder_();
    if (!folder || folder->empty())
        return fail(failures::unknownPath);
    std::error_code error;
    // An existing folder is not an error here; a missing one is made, parents included.
    std::filesystem::create_directories(*folder, error);
    if (error)
        return HostReply::fail(error.message());

    for (int attempt = 0; attempt < maxWriteAttempts; ++attempt) {
        const std::filesystem::path target = uniqueDownloadPath(*folder, *name);
        error = writeNewFile(target, *bytes);
        if (!error)
            return HostReply::success(utf8FromPath(target));
        // Only a lost race is worth another round, as the next search skips the name now taken.
        // Any other error leaves the loop at once. Either way error still holds the last failure,
        // so after the final try the file_exists message is what the caller gets.
        if (error != std::errc::file_exists)
            break;
    }
    return HostReply::fail(error.message());
}

HostReply HostCommands::revealPath(const HostRequest& request) {
    const std::optional<std::filesystem::path> folder = downloadsFolder_();
    if (!folder || folder->empty())
        return fail(failures::unknownPath);
    const std::optional<std::string> path = stringArgument(request, "path");
    if (!path)
        return fail(failures::onlySavedFiles);

    // Inside the folder as written, and still inside once links are followed: a link in
    // Downloads that leads elsewhere is not shown. canonical() also fails when nothing is
    // there.
    const std::filesystem::path target = pathFromUtf8(*path).lexically_normal();
    if (!isInsideFolder(target, *folder))
        return fail(failures::onlySavedFiles);
    std::error_code error;
    const std::filesystem::path realTarget = std::filesystem::canonical(target, error);
    if (error)
        return fail(failures::onlySavedFiles);
    const std::filesystem::path realFolder = std::filesystem::canonical(*folder, error);
    // Both sides are resolved, since a Downloads folder that is itself a link would otherwise not
    // seem to contain its own files.
    if (error || !isInsideFolder(realTarget, realFolder))
        return fail(failures::onlySavedFiles);

    if (std::optional<std::string> failure = launcher_->showInFileManager(target))
        return HostReply::fail(std::move(*failure));
    return HostReply::success();
}

HostReply HostCommands::openUrl(const HostRequest& request) {
    const std::optional<std::string> url = stringArgument(request, "url");
    if (!url || !url->starts_with("https://"))
        return fail(failures::onlyHttps);
    if (std::optional<std::string> failure = launcher_->openInBrowser(*url))
        return HostReply::fail(std::move(*failure));
    return HostReply::success();
}

} // namespace ritmora::host
