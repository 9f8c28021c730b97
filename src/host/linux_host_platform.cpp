// Linux: the XDG Downloads folder; the file manager through the freedesktop FileManager1
// interface on the session bus, falling back to opening the folder; the browser through
// QDesktopServices (xdg-open or the desktop portal, which take the address as one argument).

#include "host/host_platform.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFile>
#include <QObject>
#include <QStandardPaths>
#include <QUrl>

namespace ritmora::host {

namespace {

QString qtPath(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray(path.c_str()));
}

class LinuxShellLauncher final : public ShellLauncher {
public:
    std::optional<std::string> showInFileManager(const std::filesystem::path& file) override {
        const QUrl folder = QUrl::fromLocalFile(qtPath(file.parent_path()));
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return openFolder(folder);

        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"),
            QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        call << QStringList{QUrl::fromLocalFile(qtPath(file)).toString(QUrl::FullyEncoded)}
             << QString();
        // Not waited for: the reply comes when the file manager has started, and only a
        // failure (no file manager on the bus) needs an answer, opening the folder instead.
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), &calls_);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &calls_,
                         [folder](QDBusPendingCallWatcher* finished) {
                             if (finished->isError())
                                 QDesktopServices::openUrl(folder);
                             finished->deleteLater();
                         });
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

private:
    static std::optional<std::string> openFolder(const QUrl& folder) {
        if (!QDesktopServices::openUrl(folder))
            return "no file manager could be started";
        return std::nullopt;
    }

    QObject calls_; // owns the pending file manager calls
};

} // namespace

std::optional<std::filesystem::path> systemDownloadsFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty())
        return std::nullopt;
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

std::unique_ptr<ShellLauncher> createSystemShellLauncher() {
    return std::make_unique<LinuxShellLauncher>();
}

} // namespace ritmora::host
