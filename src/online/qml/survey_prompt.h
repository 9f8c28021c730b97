#pragma once
// The satisfaction question's dialog: the chosen score, its follow-up prompt, the thanks view
// and the 1600 ms after which the answer is stored and the dialog closes. Interface thread only.

#include "online/qml/online_services.h"
#include "state/bridge/learner_state_bridge.h"
#include "timing/wait_timers.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace ritmora::online {

class SurveyPrompt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::state::LearnerStateBridge* learner MEMBER learner_ NOTIFY learnerChanged)
    Q_PROPERTY(ritmora::online::OnlineServices* online MEMBER online_ NOTIFY onlineChanged)
    Q_PROPERTY(int score READ score WRITE setScore NOTIFY scoreChanged)
    Q_PROPERTY(QString comment MEMBER comment_ NOTIFY commentChanged)
    Q_PROPERTY(bool submitted READ submitted NOTIFY submittedChanged)
    Q_PROPERTY(QString question READ question NOTIFY learnerChanged)
    Q_PROPERTY(QString thanks READ thanks NOTIFY learnerChanged)
    Q_PROPERTY(QString followUp READ followUp NOTIFY scoreChanged)
    Q_PROPERTY(int category READ category NOTIFY scoreChanged)

public:
    static constexpr int thanksMs = 1600;

    explicit SurveyPrompt(QObject* parent = nullptr);

    void setTimers(ritmora::timing::Timers& timers) { timers_ = &timers; }

    int score() const { return score_; }
    void setScore(int score);
    bool submitted() const { return submitted_; }
    QString question() const;
    QString thanks() const;
    // The prompt for the comment of the chosen score; empty before one is chosen.
    QString followUp() const;
    // The NpsCategoryKind of a score; -1 for none.
    Q_INVOKABLE int categoryOf(int score) const;
    int category() const { return categoryOf(score_); }

    // The thanks view, then the answer stored 1600 ms later.
    Q_INVOKABLE void submit();
    Q_INVOKABLE void dismiss();

signals:
    void learnerChanged();
    void onlineChanged();
    void scoreChanged();
    void commentChanged();
    void submittedChanged();

private:
    QString firstName() const;

    QPointer<state::LearnerStateBridge> learner_;
    QPointer<OnlineServices> online_;
    int score_ = -1;
    QString comment_;
    bool submitted_ = false;
    ritmora::timing::Timers* timers_ = &ritmora::timing::realTimers();
    std::unique_ptr<ritmora::timing::Wait> closing_;
};

} // namespace ritmora::online
