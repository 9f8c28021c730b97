#pragma once
// The sending drill of a personal stage: the learner keys the call on the paddle again and
// again. It owns the send target that listens to the paddle and judges each sending in C++.
// Each sending counts towards the item's sending goal; the one that reaches the goal logs the
// whole drill as a session. Inactive (its screen hidden), it stops listening and drops the
// attempt in progress; shown again, the time of the drill counts from then. Interface thread
// only.

#include "audio/facade/audio_engine.h"
#include "drill_widgets/qml/send_target_view_model.h"
#include "drill_widgets/send_attempt.h"
#include "state/bridge/learner_state_bridge.h"
#include "timing/wait_timers.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <deque>

namespace ritmora::personal {

// One sending of the call in the drill's history, as QML reads it.
class SentCallRow {
    Q_GADGET
    QML_VALUE_TYPE(sentCall)
    // What was sent, brackets removed.
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(bool ok MEMBER ok CONSTANT)

public:
    QString text;
    bool ok = false;

    friend bool operator==(const SentCallRow&, const SentCallRow&) = default;
};

class SendCallDrillViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::state::LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY
                   learnerChanged REQUIRED)
    Q_PROPERTY(ritmora::audio::AudioEngine* engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(ritmora::drill_widgets::SendTargetViewModel* target READ target CONSTANT)
    Q_PROPERTY(QString stageId READ stageId WRITE setStageId NOTIFY inputsChanged)
    Q_PROPERTY(QString call READ call WRITE setCall NOTIFY inputsChanged)
    Q_PROPERTY(QString word READ word WRITE setWord NOTIFY inputsChanged)
    Q_PROPERTY(QString heading READ heading NOTIFY inputsChanged)

    // The code guide: on at first while the item has fewer than 2 right sendings, and after
    // every wrong one.
    Q_PROPERTY(bool showGuide READ showGuide WRITE setShowGuide NOTIFY showGuideChanged)
    Q_PROPERTY(int tx READ tx NOTIFY countsChanged)
    Q_PROPERTY(int goalTx READ goalTx NOTIFY countsChanged)
    Q_PROPERTY(QString tally READ tally NOTIFY countsChanged)
    // The latest sendings first, at most 12.
    Q_PROPERTY(QList<ritmora::personal::SentCallRow> history READ history NOTIFY historyChanged)
    // What the last sending was, as a screen reader says it.
    Q_PROPERTY(QString resultText READ resultText NOTIFY historyChanged)

public:
    static constexpr int historySize = 12;

    explicit SendCallDrillViewModel(QObject* parent = nullptr);

    state::LearnerStateBridge* learner() const { return learner_; }
    void setLearner(state::LearnerStateBridge* learner);
    QString stageId() const { return stageId_; }
    void setStageId(const QString& id);
    QString call() const { return call_; }
    void setCall(const QString& call);
    QString word() const { return word_; }
    void setWord(const QString& word);
    // The drill's clocks; the time since it opened starts again from the new clock.
    void setTimers(timing::Timers& timers);
    audio::AudioEngine* engine() const { return engine_; }
    void setEngine(audio::AudioEngine* engine);
    bool active() const { return active_; }
    void setActive(bool active);
    drill_widgets::SendTargetViewModel* target() const { return target_; }

    QString heading() const;
    bool showGuide() const { return showGuide_; }
    void setShowGuide(bool on);
    int tx() const;
    int goalTx() const { return goalTx_; }
    QString tally() const;
    QList<SentCallRow> history() const { return {history_.begin(), history_.end()}; }
    QString resultText() const { return resultText_; }

    // What the send target judged for one sending of the call.
    void sent(const drill_widgets::SendResult& result);

signals:
    void learnerChanged();
    void engineChanged();
    void activeChanged();
    void inputsChanged();
    void showGuideChanged();
    void countsChanged();
    void historyChanged();

private:
    void readCounts();

    QPointer<state::LearnerStateBridge> learner_;
    QMetaObject::Connection connection_[2];
    QPointer<audio::AudioEngine> engine_;
    bool active_ = true;
    drill_widgets::SendTargetViewModel* target_;
    QString stageId_;
    QString call_;
    QString word_ = QStringLiteral("indicativo");
    timing::Timers* timers_ = &timing::realTimers();
    double openedMs_ = 0;

    bool showGuide_ = false;
    bool guideChosen_ = false; // the first counters decided the guide
    int rawTx_ = 0;
    int goalTx_ = 0;
    double keyerWpm_ = 0;
    std::deque<SentCallRow> history_;
    QString resultText_;
};

} // namespace ritmora::personal
