#pragma once
// The screen of the two personal stages, "indicativo" and "nome": the one item (the callsign
// or the name word) drilled in four phases. It finds the stage in the learner's trail, picks
// the phase on opening from the item's counters, and runs the automatic step: once the item
// is heard it goes on to sending, once the stage is done it opens the next stage, each
// 1800 ms later. It follows the settings and progress stores of `learner`. Interface thread
// only.

#include "course/personal/personal_phase.h"
#include "course/qml/stage_rows.h"
#include "course/stage.h"
#include "state/bridge/learner_state_bridge.h"
#include "timing/wait_timers.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ritmora::personal {

class PersonalStageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::state::LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY
                   learnerChanged REQUIRED)
    // Given by the frame: the stage shown, its place in the trail and the stage after it.
    Q_PROPERTY(QString stageId READ stageId WRITE setStageId NOTIFY inputsChanged)
    Q_PROPERTY(int stageNumber READ stageNumber WRITE setStageNumber NOTIFY inputsChanged)
    Q_PROPERTY(QString nextStageId READ nextStageId WRITE setNextStageId NOTIFY inputsChanged)
    // Whether the screen is shown. Hiding it cancels the pending step and stops following the
    // records; showing it again opens the stage anew.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY inputsChanged)

    Q_PROPERTY(bool valid READ valid NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(int hue READ hue NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString item READ item NOTIFY changed)
    // "indicativo" or "nome", as the texts name the item.
    Q_PROPERTY(QString word READ word NOTIFY changed)
    Q_PROPERTY(QString lead READ lead NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(int percent READ percent NOTIFY changed)

    Q_PROPERTY(ritmora::personal::personal_phase::Value phase READ phase WRITE setPhase NOTIFY
                   phaseChanged)
    // The phase switch: a PersonalPhase and its label per phase.
    Q_PROPERTY(
        QList<ritmora::controls::SegmentOption> phaseOptions READ phaseOptions NOTIFY changed)
    // The counters capped at their goals.
    Q_PROPERTY(int rx READ rx NOTIFY changed)
    Q_PROPERTY(int tx READ tx NOTIFY changed)
    Q_PROPERTY(int goalRx READ goalRx NOTIFY changed)
    Q_PROPERTY(int goalTx READ goalTx NOTIFY changed)
    Q_PROPERTY(bool stageDone READ stageDone NOTIFY changed)
    Q_PROPERTY(bool heard READ heard NOTIFY changed)

    // The banner of a done stage.
    Q_PROPERTY(QString bannerTitle READ bannerTitle NOTIFY changed)
    Q_PROPERTY(QString bannerText READ bannerText NOTIFY changed)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed)
    Q_PROPERTY(QString nextLabel READ nextLabel NOTIFY changed)

    // The pending automatic step's label, and the dock's line while it waits.
    Q_PROPERTY(QString pendingLabel READ pendingLabel NOTIFY pendingChanged)
    Q_PROPERTY(QString dockStatus READ dockStatus NOTIFY pendingChanged)
    // The dock's one reset: the whole stage, the item and its counters.
    Q_PROPERTY(QList<ritmora::course::StageDockTarget> dockTargets READ dockTargets CONSTANT)

public:
    static constexpr int stepDelayMs = 1800;

    explicit PersonalStageViewModel(QObject* parent = nullptr);
    ~PersonalStageViewModel() override;

    state::LearnerStateBridge* learner() const { return learner_; }
    void setLearner(state::LearnerStateBridge* learner);
    QString stageId() const { return stageId_; }
    void setStageId(const QString& id);
    int stageNumber() const { return stageNumber_; }
    void setStageNumber(int number);
    QString nextStageId() const { return nextStageId_; }
    void setNextStageId(const QString& id);
    bool active() const { return active_; }
    void setActive(bool active);
    void setTimers(timing::Timers& timers);

    bool valid() const { return stage_.has_value(); }
    QString title() const;
    int hue() const { return stage_ ? stage_->hue : 0; }
    QString heading() const;
    QString item() const { return QString::fromStdString(item_); }
    QString word() const;
    QString lead() const;
    double progress() const { return progress_; }
    int percent() const;
    personal_phase::Value phase() const { return phase_; }
    void setPhase(personal_phase::Value phase);
    QList<controls::SegmentOption> phaseOptions() const;
    int rx() const { return rx_; }
    int tx() const { return tx_; }
    int goalRx() const { return stage_ ? stage_->goal.rx : 0; }
    int goalTx() const { return stage_ ? stage_->goal.tx : 0; }
    bool stageDone() const { return done_; }
    bool heard() const { return heard_; }
    QString bannerTitle() const;
    QString bannerText() const;
    bool hasNext() const { return next_.has_value(); }
    QString nextLabel() const;
    QString pendingLabel() const { return pendingLabel_; }
    QString dockStatus() const;
    static QList<course::StageDockTarget> dockTargets();

    // The banner's button: the next stage, when there is one.
    Q_INVOKABLE bool openNext();
    // The dock reset the stage: back to getting to know the item.
    Q_INVOKABLE void resetDone();

signals:
    void learnerChanged();
    void inputsChanged();
    void changed();
    void phaseChanged();
    void pendingChanged();
    // The stage was opened afresh (another stage, another item, or shown again).
    void opened();

private:
    struct Seen {
        personal_phase::Value phase = personal_phase::Conhecer;
        bool done = false;
        bool heard = false;
        bool autoAdvance = false;
    };

    void follow();
    void refresh();
    void reopen();
    void schedule(const QString& label, std::function<void()> step);
    void cancelStep();

    QPointer<state::LearnerStateBridge> learner_;
    QList<QMetaObject::Connection> connections_;
    timing::Timers* timers_ = &timing::realTimers();

    QString stageId_;
    int stageNumber_ = 0;
    QString nextStageId_;
    bool active_ = true;

    std::optional<course::Stage> stage_;
    std::optional<course::Stage> next_;
    std::string item_;
    // The stage and item the phase was chosen for: a new one opens afresh.
    std::optional<std::pair<QString, std::string>> openedFor_;

    personal_phase::Value phase_ = personal_phase::Conhecer;
    double progress_ = 0;
    int rx_ = 0;
    int tx_ = 0;
    bool done_ = false;
    bool heard_ = false;
    std::optional<Seen> seen_;

    std::unique_ptr<timing::Wait> step_;
    QString pendingLabel_;
};

} // namespace ritmora::personal
