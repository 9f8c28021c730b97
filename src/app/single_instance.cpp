#include "app/single_instance.h"

#include "app/window_activation.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QWindow>
#include <utility>

namespace ritmora::app {

namespace {

constexpr char raiseLine[] = "raise\n";
// Longer than any request this program sends; a client that sends more is not a later copy.
constexpr qint64 longestLine = 64;
// A running copy accepts at once, even when busy: the kernel queues the connection.
constexpr int connectWaitMs = 1000;
constexpr int writeWaitMs = 1000;
// Another copy that is starting at the same moment holds the lock only while it listens.
constexpr int lockWaitMs = 5000;

} // namespace

SingleInstance::SingleInstance(QString dataFolder, QObject* parent)
    : QObject(parent)
    , name_(serverNameFor(dataFolder)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverNameFor(const QString& dataFolder) {
    // The folder may not exist yet on a first start, so the path is made absolute and clean
    // rather than resolved on disk.
    const QString path = QDir::cleanPath(QFileInfo(dataFolder).absoluteFilePath());
    const QByteArray digest =
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return QStringLiteral("ritmora-") + QString::fromLatin1(digest);
}

SingleInstance::Claim SingleInstance::claim() {
    // Two copies started together would both find no server, and the second would remove the
    // first one's name while listening. The lock lets one copy finish listening before the
    // other looks. A lock left by a crashed copy is taken over (QLockFile checks its owner).
    // Without the lock the program still starts: one copy is a convenience, not a need.
    QLockFile lock(QDir::temp().filePath(name_ + QStringLiteral(".lock")));
    lock.tryLock(lockWaitMs);

    if (tellRunningCopy())
        return Claim::AlreadyRunning;

    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name_)) {
        // No copy answered, so what holds the name was left by one that ended without closing
        // its server, such as a crash. (Listening with access options, Qt on Unix usually
        // replaces such a socket by itself; this covers the cases where it cannot.)
        QLocalServer::removeServer(name_);
        if (!server->listen(name_)) {
            error_ = server->errorString();
            return Claim::Unguarded;
        }
    }
    connect(server.get(), &QLocalServer::newConnection, this, &SingleInstance::accept);
    server_ = std::move(server);
    return Claim::Listening;
}

bool SingleInstance::tellRunningCopy() {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(connectWaitMs))
        return false;
    // Once written, the request waits in the connection until the running copy reads it,
    // even after this copy has ended.
    socket.write(raiseLine, sizeof raiseLine - 1);
    socket.waitForBytesWritten(writeWaitMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(writeWaitMs);
    return true;
}

void SingleInstance::accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            read(socket);
            socket->deleteLater();
        });
        read(socket);
    }
}

void SingleInstance::read(QLocalSocket* socket) {
    while (socket->canReadLine()) {
        if (socket->readLine(longestLine + 1) == raiseLine)
            emit raiseRequested();
    }
    if (socket->bytesAvailable() > longestLine)
        socket->abort();
}

void bringToFront(QWindow* window) {
    if (!window)
        return;
    // Not show(): it would also undo a maximised or full-screen state.
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->setVisible(true);
    window->raise();
    activateWindow(window);
}

} // namespace ritmora::app
