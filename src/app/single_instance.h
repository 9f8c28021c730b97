#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QWindow;

namespace ritmora::app {

// One running copy of the program per data folder. The first copy listens on a local server
// whose name comes from a hash of the data folder's path, so two users, or one user with two
// data folders, never share it. A later copy finds the server, asks the running one to come
// forward and ends. A server name left behind by a copy that crashed is removed and reused.
// Lives on the interface thread.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Claim {
        // This copy is the running one; it now listens for later starts.
        Listening,
        // Another copy runs on the same data folder and was asked to raise its window.
        AlreadyRunning,
        // Neither listening nor reaching another copy worked; the program runs unguarded.
        Unguarded,
    };

    explicit SingleInstance(QString dataFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The local server name for a data folder: equal for two spellings of one path.
    static QString serverNameFor(const QString& dataFolder);

    // Decides whether this copy runs. Blocks for at most a few seconds (connecting, or waiting
    // for another copy that is starting at the same moment). Call once.
    Claim claim();

    QString serverName() const { return name_; }
    // Why claim() answered Unguarded, for the error output.
    QString errorText() const { return error_; }

signals:
    // A later start asked this copy to bring its window forward.
    void raiseRequested();

private:
    bool tellRunningCopy();
    void accept();
    void read(QLocalSocket* socket);

    QString name_;
    QString error_;
    std::unique_ptr<QLocalServer> server_;
};

// Brings a window to the front and gives it the keyboard: shows it if hidden, restores it if
// minimised, raises it and asks for activation.
void bringToFront(QWindow* window);

} // namespace ritmora::app
