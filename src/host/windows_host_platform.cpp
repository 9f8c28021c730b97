// Windows: the Downloads known folder, explorer started with the file selected, and the
// shell's open operation for web addresses. Built only with a Windows toolchain.

#include "host/host_platform.h"

#include <string>
#include <system_error>

#define WIN32_LEAN_AND_MEAN
#include <shellapi.h>
#include <shlobj.h>
#include <windows.h>

namespace ritmora::host {

namespace {

std::string lastErrorText() {
    return std::system_category().message(int(GetLastError()));
}

std::wstring wideFromUtf8(std::string_view text) {
    if (text.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(std::size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), size);
    return wide;
}

class WindowsShellLauncher final : public ShellLauncher {
public:
    std::optional<std::string> showInFileManager(const std::filesystem::path& file) override {
        // explorer by its full path, not through the search path; its one argument is
        // /select, and the path (which cannot hold a quote on Windows) in quotes.
        wchar_t windows[MAX_PATH] = {};
        if (GetWindowsDirectoryW(windows, MAX_PATH) == 0)
            return lastErrorText();
        const std::wstring explorer = std::wstring(windows) + L"\\explorer.exe";
        std::wstring commandLine = L"\"" + explorer + L"\" /select,\"" + file.wstring() + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
        if (!CreateProcessW(explorer.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                            nullptr, nullptr, &startup, &process))
            return lastErrorText();
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return std::nullopt;
    }

    std::optional<std::string> openInBrowser(std::string_view url) override {
        // The shell's open verb on the address itself: no command interpreter, no console.
        const std::wstring address = wideFromUtf8(url);
        SHELLEXECUTEINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
        info.lpVerb = L"open";
        info.lpFile = address.c_str();
        info.nShow = SW_SHOWNORMAL;
        if (!ShellExecuteExW(&info))
            return lastErrorText();
        return std::nullopt;
    }
};

} // namespace

std::optional<std::filesystem::path> systemDownloadsFolder() {
    PWSTR folder = nullptr;
    std::optional<std::filesystem::path> result;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Downloads, KF_FLAG_DEFAULT, nullptr, &folder)) &&
        folder)
        result = std::filesystem::path(folder);
    CoTaskMemFree(folder);
    return result;
}

std::unique_ptr<ShellLauncher> createSystemShellLauncher() {
    return std::make_unique<WindowsShellLauncher>();
}

} // namespace ritmora::host
