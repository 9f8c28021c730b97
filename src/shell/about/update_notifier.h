#pragma once
// The interface's side of self-updating: when to ask the host for an update, the one record
// of the outcome (`updateState`) that the update card, the credits footer and the about screen
// show, and the installation with its progress. The composition root makes the one instance
// over the host commands and hands it to the frame. Interface thread only.

#include "host/host_commands.h"
#include "shell/about/update_status.h"
#include "timing/wait_timers.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <string>

namespace ritmora::about {

// An update the host found: UpdateInfo.
struct UpdateOffer {
    std::string version;
    std::string currentVersion;
    std::optional<std::string> notes;
    std::optional<std::string> date;
};

struct UpdateState {
    update_status::Value status = update_status::Idle;
    std::optional<UpdateOffer> info;
    std::optional<double> progress; // 0..1; none while the size is unknown
    std::optional<QString> error;
    std::optional<QString> dismissed; // the version whose card the learner closed this run
    std::optional<double> checkedAt;  // monotonic ms when the last check ended
};

// The fields of a setUpdateState call; a field left empty keeps its value.
struct UpdateStateChange {
    std::optional<update_status::Value> status = std::nullopt;
    std::optional<std::optional<UpdateOffer>> info = std::nullopt;
    std::optional<std::optional<double>> progress = std::nullopt;
    std::optional<std::optional<QString>> error = std::nullopt;
    std::optional<std::optional<QString>> dismissed = std::nullopt;
    std::optional<std::optional<double>> checkedAt = std::nullopt;
};

inline constexpr int firstCheckDelayMs = 800;
inline constexpr int checkIntervalMs = 21600000;
inline constexpr double focusStalenessMs = 1800000;

class UpdateNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root over the host commands")
    Q_PROPERTY(ritmora::about::update_status::Value status READ status NOTIFY changed)
    Q_PROPERTY(bool hasInfo READ hasInfo NOTIFY changed)
    Q_PROPERTY(QString version READ version NOTIFY changed)
    Q_PROPERTY(QString currentVersion READ currentVersion NOTIFY changed)
    Q_PROPERTY(QStringList noteLines READ noteLines NOTIFY changed)
    Q_PROPERTY(QVariant progress READ progress NOTIFY changed)
    Q_PROPERTY(bool progressKnown READ progressKnown NOTIFY changed)
    Q_PROPERTY(int percent READ percent NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool cardShown READ cardShown NOTIFY changed)
    // The version on offer for the credits footer's dot, "" when none.
    Q_PROPERTY(QString offeredVersion READ offeredVersion NOTIFY changed)
    // The about screen's status line.
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    // The program file belongs to the system (a package): updates come from its package
    // manager, and nothing is downloaded here.
    Q_PROPERTY(bool managedBySystem READ managedBySystem CONSTANT)
    Q_PROPERTY(QString managedBySystemText READ managedBySystemText CONSTANT)

public:
    // Without commands, or with commands that have no update tasks, the state is
    // `unsupported` and nothing is ever checked.
    explicit UpdateNotifier(host::HostCommands* commands, QObject* parent = nullptr);
    ~UpdateNotifier() override;

    void setTimers(timing::Timers& timers) { timers_ = &timers; }

    const UpdateState& updateState() const { return state_; }
    void setUpdateState(const UpdateStateChange& change);

    Q_INVOKABLE void checkForUpdate();
    Q_INVOKABLE void installUpdate();
    Q_INVOKABLE void dismissUpdate();
    // The host's open_url, for the about screen's links; a failure is not shown.
    Q_INVOKABLE void openUrl(const QString& address);

    // The first check 800 ms from now, then every six hours unless an update is on offer; from
    // now on focus and visibility changes check when the last check is older than 30 minutes.
    // At most once per run; the schedule lasts as long as the notifier.
    void startUpdateSchedule();
    // The window gained focus, or the page's visibility changed.
    void focusOrVisibilityChanged(bool pageVisible);

    update_status::Value status() const { return state_.status; }
    bool hasInfo() const { return state_.info.has_value(); }
    QString version() const;
    QString currentVersion() const;
    QStringList noteLines() const;
    QVariant progress() const;
    bool progressKnown() const { return state_.progress.has_value(); }
    int percent() const;
    QString error() const { return state_.error.value_or(QString()); }
    bool cardShown() const;
    QString offeredVersion() const;
    QString statusText() const;
    bool managedBySystem() const { return managedBySystem_; }
    static QString managedBySystemText();

signals:
    void changed();

private:
    void scheduleNextPeriodicCheck();
    bool hostAvailable() const { return commands_ && commands_->updateTasks(); }

    host::HostCommands* commands_;
    timing::Timers* timers_ = &timing::realTimers();
    UpdateState state_;
    bool managedBySystem_ = false;
    bool scheduleStarted_ = false;
    std::unique_ptr<timing::Wait> nextCheck_;
    // Answers of the host that arrive after the notifier went are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace ritmora::about
