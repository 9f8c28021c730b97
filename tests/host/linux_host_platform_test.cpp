// The real Linux file manager and browser calls. Runs on its own session bus
// (dbus-run-session), where the test itself plays the file manager; the desktop's URL
// handlers stand in for the programs QDesktopServices would start.

#include "host/host_commands.h"
#include "host/host_platform.h"
#include "temp_folder.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <cstdlib>
#include <fstream>

using namespace ritmora::host;

// Answers org.freedesktop.FileManager1.ShowItems like a file manager would.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    // Holds the arguments of the latest call only, since each ShowItems overwrites them.
    QStringList uris;
    QString startupId;

public slots:
    // Stores both arguments before emitting, so a test woken by the signal already finds them
    // filled in.
    void ShowItems(const QStringList& items, const QString& startup) {
        uris = items;
        startupId = startup;
        emit shown();
    }

signals:
    void shown();
};

// Stands in for the programs QDesktopServices would start for a scheme.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // QDesktopServices reaches this slot by the name "open" that init() passes as a string, so a
    // rename here has to be made there too.
    void open(const QUrl& url) {
        urls.append(url);
        emit opened();
    }

signals:
    void opened();
};

// The fake file manager's own connection to the session bus, as another program would have.
class FileManagerOnTheBus {
public:
    // The connection name differs from the shared sessionBus() one, so the fake gets its own
    // identity on the bus and the launcher's call really travels through it.
    FileManagerOnTheBus()
        : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                             QStringLiteral("file-manager"))) {
        // The object is exported before the service name is claimed, so whoever sees the name
        // finds something to call. The chain stops at the first step that fails, and registered_
        // stays false.
        registered_ = bus_.isConnected() &&
                      bus_.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                                          QDBusConnection::ExportAllSlots) &&
                      bus_.registerService(QStringLiteral("org.freedesktop.FileManager1"));
    }
    // Gives the name back, because withoutAFileManagerTheFolderOpens needs a bus where nobody owns
    // it. The connection name must match the one in the constructor.
    ~FileManagerOnTheBus() {
        bus_.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        bus_.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
        QDBusConnection::disconnectFromBus(QStringLiteral("file-manager"));
    }
    bool registered() const { return registered_; }

    // Declared before bus_, so it is built first and destroyed after the connection that exports
    // it.
    FakeFileManager manager;

private:
    QDBusConnection bus_;
    bool registered_ = false;
};

class LinuxHostPlatformTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function, so no folder or address opens in a real
    // program.
    void init() {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder_, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder_, "open");
    }
    // recorder_ lives as long as the test object; without the clear, the next test would count
    // addresses opened by this one.
    void cleanup() {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        recorder_.urls.clear();
    }

    void downloadsFolderFollowsTheUserDirs() {
        testing::TempFolder home;
        std::filesystem::create_directories(home.path() / "config");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the folder is looked up.
        std::ofstream(home.path() / "config" / "user-dirs.dirs")
            << "XDG_DOWNLOAD_DIR=\"$HOME/Baixados\"\n";
        // Both variables must be set before the lookup: $HOME in the file then expands to the
        // temporary folder, giving its Baixados, which is never created.
        qputenv("HOME", QByteArray(home.path().c_str()));
        qputenv("XDG_CONFIG_HOME", QByteArray((home.path() / "config").c_str()));
        const std::optional<std::filesystem::path> folder = systemDownloadsFolder();
        QVERIFY(folder);
        QCOMPARE(QString::fromStdString(folder->string()),
                 QString::fromStdString((home.path() / "Baixados").string()));
    }

    void theFileManagerSelectsTheFile() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(),
                 "needs a session bus: run under dbus-run-session");
        FileManagerOnTheBus bus;
        QVERIFY(bus.registered());
        FakeFileManager& manager = bus.manager;

        const auto launcher = createSystemShellLauncher();
        // The spy has to exist before the call, or a signal sent early would be missed.
        QSignalSpy shown(&manager, &FakeFileManager::shown);
        QCOMPARE(
            launcher->showInFileManager("/home/ana/Downloads/Certificado Ritmora - PY2XYZ.pdf"),
            std::nullopt);
        // The fake lives in this same thread, so its slot runs when the event loop turns, as it
        // does inside wait().
        QVERIFY(shown.wait(5000));
        QCOMPARE(manager.uris,
                 QStringList{QStringLiteral(
                     "file:///home/ana/Downloads/Certificado%20Ritmora%20-%20PY2XYZ.pdf")});
        QCOMPARE(manager.startupId, QString());
        // Nothing recorded means the folder fallback was not used as well.
        QVERIFY(recorder_.urls.isEmpty());
    }

    void withoutAFileManagerTheFolderOpens() {
        QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("org.freedesktop.FileManager1")));
        const auto launcher = createSystemShellLauncher();
        QSignalSpy opened(&recorder_, &UrlRecorder::opened);
        QCOMPARE(launcher->showInFileManager("/home/ana/Downloads/x.pdf"), std::nullopt);
        QVERIFY(opened.wait(5000));
        // The fallback opens the parent folder, not x.pdf itself.
        QCOMPARE(recorder_.urls, QList<QUrl>{QUrl(QStringLiteral("file:///home/ana/Downloads"))});
    }

    void theBrowserGetsTheAddressUnchanged() {
        const auto launcher = createSystemShellLauncher();
        const std::string address = "https://ritmora.com.br/apoio?de=prova&x=%C3%A9#pix";
        QCOMPARE(launcher->openInBrowser(address), std::nullopt);
        // No wait is needed: the handler slot has run by the time openInBrowser returns.
        QCOMPARE(recorder_.urls.size(), 1);
        // Compared fully encoded, since a friendlier form would show %C3%A9 as a letter and hide a
        // change.
        QCOMPARE(recorder_.urls[0].toString(QUrl::FullyEncoded).toStdString(), address);
        // A space in the host makes the address invalid, which must come back as a failure text.
        QVERIFY(launcher->openInBrowser("https://exa mple.org").has_value());
    }

    void theProgramsCommandsRevealThroughTheBus() {
        testing::TempFolder downloads;
        std::ofstream(downloads.path() / "Certificado.pdf") << "pdf";
        FileManagerOnTheBus bus;
        QVERIFY(bus.registered());
        FakeFileManager& manager = bus.manager;
        const auto launcher = createSystemShellLauncher();
        HostCommands commands([&] { return std::optional(downloads.path()); }, *launcher);

        QSignalSpy shown(&manager, &FakeFileManager::shown);
        const HostReply reply = commands.call(
            "reveal_path",
            HostRequest::arguments({{"path", (downloads.path() / "Certificado.pdf").string()}}));
        QVERIFY(reply.ok());
        QVERIFY(shown.wait(5000));
        // The temporary folder's name is random, so the expected address is built from the path
        // instead of written out.
        QCOMPARE(
            manager.uris,
            QStringList{QUrl::fromLocalFile(
                            QString::fromStdString((downloads.path() / "Certificado.pdf").string()))
                            .toString(QUrl::FullyEncoded)});
    }

private:
    UrlRecorder recorder_;
};

QTEST_MAIN(LinuxHostPlatformTest)
#include "linux_host_platform_test.moc"
