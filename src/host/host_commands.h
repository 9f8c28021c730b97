#pragma once
// The host commands. Those that deal with files and addresses (save_download, reveal_path and
// open_url) are called by name and answer a JSON value or a plain-text English failure at once.
// The update commands (check_update, install_update) run in the background (start()).
// Interface thread: the file commands run one at a time, each to completion, and keep no state.

#include "host/host_request.h"
#include "host/shell_launcher.h"
#include "host/update_tasks.h"

#include <string_view>

namespace ritmora::host {

namespace failures {
inline constexpr std::string_view expectedRawBytes = "expected raw bytes";
inline constexpr std::string_view missingFileName = "missing file name";
inline constexpr std::string_view badFileName = "bad file name";
inline constexpr std::string_view unknownPath = "unknown path";
inline constexpr std::string_view onlySavedFiles = "only files saved by the app can be shown";
inline constexpr std::string_view onlyHttps = "only https links";
inline constexpr std::string_view unknownCommand = "unknown command";
} // namespace failures

inline constexpr std::string_view fileNameHeader = "x-file-name";

class HostCommands {
public:
    HostCommands(DownloadsFolderLookup downloadsFolder, ShellLauncher& launcher);

    // Dispatches on the exact command name; any other name fails with "unknown command".
    HostReply call(std::string_view command, const HostRequest& request);

    // save_download: the raw body written as a new file directly in the Downloads folder under
    // the last component of the "x-file-name" header, made unique; answers the full path.
    HostReply saveDownload(const HostRequest& request);
    // reveal_path {path}: shows a file that lies inside the Downloads folder, also once links
    // are followed; answers null once the file manager was started.
    HostReply revealPath(const HostRequest& request);
    // open_url {url}: an address that begins with exactly "https://", to the default browser.
    HostReply openUrl(const HostRequest& request);

    // The update commands' implementation; without one (no update service in this run) they
    // fail with "unknown command", as any other name.
    void setUpdateTasks(UpdateTasks* tasks) { updateTasks_ = tasks; }
    UpdateTasks* updateTasks() const { return updateTasks_; }

    // Starts a background command by its exact name: "check_update", or "install_update" with
    // its progress channel. `done` is called later with the answer; any other name answers
    // "unknown command" at once.
    void start(std::string_view command, UpdateTasks::Progress onProgress, UpdateTasks::Done done);

private:
    DownloadsFolderLookup downloadsFolder_;
    ShellLauncher* launcher_;
    UpdateTasks* updateTasks_ = nullptr;
};

} // namespace ritmora::host
