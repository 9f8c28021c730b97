// One running copy per data folder: two copies of the class on a temporary folder, a copy in
// another folder, a server name left by a crashed run, copies started at the same moment in
// separate processes, and bringing a window forward.

#include "app/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using ritmora::app::bringToFront;
using ritmora::app::SingleInstance;

namespace {

// Set in the environment of a child run of this program: it claims the folder named there and
// ends at once without any clean-up, as a crash would, leaving its server name behind.
constexpr char crashedCopyFolder[] = "RITMORA_TEST_CRASHED_COPY_FOLDER";

// Leaves by std::_Exit, which runs no destructors, so the copy cannot tidy up after itself. It
// does not flush stdio either, hence the explicit fflush. The exit code tells the parent whether
// the name was really held.
int runCrashedCopy(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    SingleInstance copy(qEnvironmentVariable(crashedCopyFolder));
    const bool listening = copy.claim() == SingleInstance::Claim::Listening;
    std::puts(listening ? "listening" : "not listening");
    std::fflush(stdout);
    std::_Exit(listening ? 0 : 1);
}

// Set in the environment of a child run: it claims the folder named there, prints the answer
// and keeps running (so a listening copy stays up) until its standard input closes.
constexpr char claimingCopyFolder[] = "RITMORA_TEST_CLAIMING_COPY_FOLDER";

// The answer is flushed at once because the parent reads it through a pipe while this process is
// still alive. After that the process blocks in getchar and runs no event loop, so the other
// copies must get their answer from a listening copy that handles no Qt events.
int runClaimingCopy(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    SingleInstance copy(qEnvironmentVariable(claimingCopyFolder));
    const SingleInstance::Claim claim = copy.claim();
    std::puts(claim == SingleInstance::Claim::Listening        ? "listening"
              : claim == SingleInstance::Claim::AlreadyRunning ? "already running"
                                                               : "unguarded");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}

// The offscreen platform has no stacking order and says so on each raise.
void expectRaiseWarning() {
    // An ignoreMessage that no message matches fails the test, so it is registered only on the
    // platform that prints the warning. Each call covers one message, hence one call per
    // bringToFront.
    if (QGuiApplication::platformName() == QStringLiteral("offscreen"))
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
}

} // namespace

// QTest runs each private slot as a test of its own. Those that claim do so on a fresh temporary
// folder, so a name held or left behind by one cannot answer another.
class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void serverNameFollowsTheFolder() {
        const QString name =
            SingleInstance::serverNameFor(QStringLiteral("/home/ana/.local/Ritmora"));
        // The "x/.." step and the trailing slash lead to the same folder. If they changed the
        // name, two copies could run on one data folder.
        QCOMPARE(SingleInstance::serverNameFor(QStringLiteral("/home/ana/.local/x/../Ritmora/")),
                 name);
        QVERIFY(SingleInstance::serverNameFor(QStringLiteral("/home/bia/.local/Ritmora")) != name);
        QVERIFY(SingleInstance::serverNameFor(QStringLiteral("/home/ana/.local/Ritmora2")) != name);
        // A plain name: QLocalServer would take a path as the socket's own location.
        QVERIFY(!name.contains(QLatin1Char('/')));
        QVERIFY(name.startsWith(QStringLiteral("ritmora-")));
    }

    void secondCopyRaisesTheFirst() {
        QTemporaryDir folder;
        SingleInstance first(folder.path());
        QCOMPARE(first.claim(), SingleInstance::Claim::Listening);
        // The spy has to exist before the second claim, or a request handled early would go
        // uncounted.
        QSignalSpy raised(&first, &SingleInstance::raiseRequested);

        SingleInstance second(folder.path());
        QCOMPARE(second.claim(), SingleInstance::Claim::AlreadyRunning);
        // Both copies live in this thread, so the first needs the event loop to run here before it
        // can report the request; wait() runs it.
        QVERIFY(raised.wait());
        QCOMPARE(raised.count(), 1);

        // The first copy keeps listening after answering.
        SingleInstance third(folder.path());
        QCOMPARE(third.claim(), SingleInstance::Claim::AlreadyRunning);
        QTRY_COMPARE(raised.count(), 2);
    }

    void anotherFolderRunsItsOwnCopy() {
        QTemporaryDir one;
        QTemporaryDir other;
        SingleInstance first(one.path());
        SingleInstance second(other.path());
        QCOMPARE(first.claim(), SingleInstance::Claim::Listening);
        QCOMPARE(second.claim(), SingleInstance::Claim::Listening);
        QVERIFY(first.serverName() != second.serverName());
    }

    void closedCopyFreesItsName() {
        QTemporaryDir folder;
        {
            // The inner scope destroys the first copy before the next one claims. The name must be
            // free by then, with no event loop run in between.
            SingleInstance first(folder.path());
            QCOMPARE(first.claim(), SingleInstance::Claim::Listening);
        }
        SingleInstance next(folder.path());
        QCOMPARE(next.claim(), SingleInstance::Claim::Listening);
    }

    void staleServerOfACrashedRunIsReplaced() {
        QTemporaryDir folder;
        QProcess crashed;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(crashedCopyFolder), folder.path());
        crashed.setProcessEnvironment(environment);
        // The child is this same executable; the variable in its environment makes main take the
        // crashing role instead of running the tests.
        crashed.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(crashed.waitForFinished(30000));
        QCOMPARE(crashed.readAllStandardOutput().trimmed(), QByteArray("listening"));
        QCOMPARE(crashed.exitCode(), 0);

        const QString name = SingleInstance::serverNameFor(folder.path());
#ifdef Q_OS_UNIX
        // What the crashed run left: a socket file that no one answers.
        QVERIFY(QFileInfo::exists(QDir::temp().filePath(name)));
#endif
        QLocalSocket probe;
        probe.connectToServer(name);
        // A refused connection proves that the name is stale. A claim that took the leftover
        // socket file for a running copy would answer AlreadyRunning below.
        QVERIFY(!probe.waitForConnected(1000));

        SingleInstance next(folder.path());
        QCOMPARE(next.claim(), SingleInstance::Claim::Listening);
        QSignalSpy raised(&next, &SingleInstance::raiseRequested);
        // Listening alone would not show that the replaced server can be reached, so a later copy
        // has to find it and get its request through.
        SingleInstance later(folder.path());
        QCOMPARE(later.claim(), SingleInstance::Claim::AlreadyRunning);
        QVERIFY(raised.wait());
    }

    void simultaneousStartsLeaveOneListening() {
        QTemporaryDir folder;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(claimingCopyFolder), folder.path());
        std::vector<std::unique_ptr<QProcess>> copies;
        // Every process is prepared before the first is started, which keeps the starts close
        // together and makes the claims compete.
        for (int i = 0; i < 6; ++i) {
            copies.push_back(std::make_unique<QProcess>());
            copies.back()->setProcessEnvironment(environment);
        }
        for (auto& copy : copies)
            copy->start(QCoreApplication::applicationFilePath(), {});
        QStringList answers;
        for (auto& copy : copies) {
            QVERIFY(copy->waitForStarted(30000));
            // waitForReadyRead may return with part of a line, so it is repeated until a whole one
            // is there.
            while (!copy->canReadLine())
                QVERIFY(copy->waitForReadyRead(30000));
            answers << QString::fromLatin1(copy->readLine().trimmed());
        }
        // Input is closed only after all six answers are in. Closing it earlier would end the
        // listening copy and free its name, and a slower copy could then answer "listening" too.
        for (auto& copy : copies) {
            copy->closeWriteChannel();
            QVERIFY(copy->waitForFinished(30000));
        }
        QCOMPARE(answers.count(QStringLiteral("listening")), 1);
        // One listening and five already running make up all six, so no copy may answer
        // "unguarded".
        QCOMPARE(answers.count(QStringLiteral("already running")), 5);
    }

    void onlyTheRaiseRequestRaises() {
        QTemporaryDir folder;
        SingleInstance first(folder.path());
        QCOMPARE(first.claim(), SingleInstance::Claim::Listening);
        QSignalSpy raised(&first, &SingleInstance::raiseRequested);

        QLocalSocket client;
        client.connectToServer(first.serverName());
        QVERIFY(client.waitForConnected(1000));
        // Three lines arrive in one write and only the last is the request. Matching by prefix
        // would accept "raise now" as well and give a count of 2.
        client.write("hello\nraise now\nraise\n");
        QVERIFY(client.waitForBytesWritten(1000));
        QVERIFY(raised.wait());
        client.disconnectFromServer();
        QCOMPARE(raised.count(), 1);
    }

    void bringToFrontActivatesRestoresAndShows() {
        expectRaiseWarning();
        QWindow window;
        QWindow other;
        window.resize(320, 240);
        other.resize(320, 240);
        window.show();
        other.show();
        // The other window must be active first; otherwise the window might hold the focus already
        // and bringToFront would prove nothing.
        QTRY_VERIFY(other.isActive());
        bringToFront(&window);
        QTRY_VERIFY(window.isActive());
        QVERIFY(!other.isActive());
    }

    void bringToFrontRestoresAMinimisedWindowAsItWas() {
        expectRaiseWarning();
        QWindow window;
        window.resize(320, 240);
        window.showMaximized();
        // Both flags together describe a minimised window that was maximised before. Bringing it
        // back may clear only the minimised flag: showing it as a normal window would lose its
        // size state and fail the comparison below.
        window.setWindowStates(Qt::WindowMaximized | Qt::WindowMinimized);
        QTRY_VERIFY(window.windowStates().testFlag(Qt::WindowMinimized));
        bringToFront(&window);
        QCOMPARE(window.windowStates(), Qt::WindowStates(Qt::WindowMaximized));
        QVERIFY(window.isVisible());
    }

    void bringToFrontShowsAHiddenWindow() {
        expectRaiseWarning();
        QWindow window;
        window.resize(320, 240);
        QVERIFY(!window.isVisible());
        bringToFront(&window);
        QVERIFY(window.isVisible());
        // Visibility changes at once, but activation arrives as an event, so it is polled.
        QTRY_VERIFY(window.isActive());
    }
};

int main(int argc, char* argv[]) {
    // The child roles are chosen before any application object exists, since each creates its own
    // and Qt allows one at a time. Without these returns a child would run the whole suite and
    // start children in turn.
    if (qEnvironmentVariableIsSet(crashedCopyFolder))
        return runCrashedCopy(argc, argv);
    if (qEnvironmentVariableIsSet(claimingCopyFolder))
        return runClaimingCopy(argc, argv);
    QGuiApplication app(argc, argv);
    SingleInstanceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "single_instance_test.moc"
