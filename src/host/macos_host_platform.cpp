// macOS: the Downloads folder from Qt, Finder through "open -R" (the path as its own
// argument, no shell), and the browser through QDesktopServices. Built only on macOS.

#include "host/host_platform.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace ritmora::host {

namespace {

class MacShellLauncher final : public ShellLauncher {
public:
    std::optional<std::string> showInFileManager(const std::filesystem::path& file) override {
        const QString path = QFile::decodeName(QByteArray(file.c_str()));
        if (!QProcess::startDetached(QStringLiteral("/usr/bin/open"), {QStringLiteral("-R"), path}))
            return "Finder could not be started";
        return std::nullopt;
    }

    std::optional<std::string> openInBrowser(std::string_view url) override {
        const QUrl address(QString::fromUtf8(url.data(), qsizetype(url.size())), QUrl::StrictMode);
        if (!address.isValid())
            return "not a valid address";
        if (!QDesktopServices::openUrl(address))
            return "no browser could be started";
        return std::nullopt;
    }
};

} // namespace

std::optional<std::filesystem::path> systemDownloadsFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty())
        return std::nullopt;
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

std::unique_ptr<ShellLauncher> createSystemShellLauncher() {
    return std::make_unique<MacShellLauncher>();
}

} // namespace ritmora::host
