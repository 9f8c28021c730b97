#pragma once
// The trail map screen's state: everything `trailMap` derives from the learner's records,
// typed for QML, and the ways out of the screen. It follows the settings, progress and exam
// stores of `learner` and derives the map again after each of their changes, over the
// learner's shared trail. The greeting takes the local
// hour from the clock each time the map is derived, and again on `refresh` (the screen calls
// it whenever it is shown). Interface thread only.

#include "course/qml/trail_rows.h"
#include "course/qml/trail_step_list.h"
#include "course/trail_map.h"
#include "state/bridge/learner_state_bridge.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTime>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace ritmora::course {

class TrailMapViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::state::LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY
                   learnerChanged REQUIRED)

    // The welcome panel.
    Q_PROPERTY(QString greeting READ greeting NOTIFY changed)
    Q_PROPERTY(QString headingLead READ headingLead NOTIFY changed)
    Q_PROPERTY(QString headingAccent READ headingAccent NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QList<ritmora::course::SignTokenRow> sign READ sign NOTIFY changed)
    // The default button, shown while some stage is not done.
    Q_PROPERTY(bool hasContinue READ hasContinue NOTIFY changed)
    Q_PROPERTY(QString continueLabel READ continueLabel NOTIFY changed)

    // The ring: the unrounded arc, the whole percentage and its caption.
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(int percent READ percent NOTIFY changed)
    Q_PROPERTY(QString progressCaption READ progressCaption NOTIFY changed)

    // The path.
    Q_PROPERTY(ritmora::course::TrailStepList* stages READ stages CONSTANT)
    Q_PROPERTY(ritmora::course::TrailStepRow exam READ exam NOTIFY changed)
    Q_PROPERTY(ritmora::course::TrailStepRow bonus READ bonus NOTIFY changed)
    Q_PROPERTY(ritmora::course::TrailClosingRow closing READ closing NOTIFY changed)

public:
    using Clock = std::function<QTime()>;

    explicit TrailMapViewModel(QObject* parent = nullptr);

    state::LearnerStateBridge* learner() const { return learner_; }
    void setLearner(state::LearnerStateBridge* learner);

    // Where the local time comes from; the system clock unless a test sets another.
    void setClock(Clock clock);

    QString greeting() const { return text(map_.greeting); }
    QString headingLead() const { return text(map_.headingLead); }
    QString headingAccent() const { return text(map_.headingAccent); }
    QString summary() const { return text(map_.summary); }
    QList<SignTokenRow> sign() const { return sign_; }
    bool hasContinue() const { return map_.continueButton.has_value(); }
    QString continueLabel() const;
    double progress() const { return map_.progress; }
    int percent() const { return map_.percent; }
    QString progressCaption() const { return text(map_.progressCaption); }
    TrailStepList* stages() const { return stages_; }
    TrailStepRow exam() const { return exam_; }
    TrailStepRow bonus() const { return bonus_; }
    TrailClosingRow closing() const { return closing_; }

    // The map as last derived, for the tests.
    const TrailMap& map() const { return map_; }

    // Each goes where its card or button leads and tells whether it navigated: a locked
    // stage, an index off the list and a missing continue button do not.
    Q_INVOKABLE bool open(int index);
    Q_INVOKABLE bool openContinue();
    Q_INVOKABLE bool openExam();
    Q_INVOKABLE bool openBonus();
    Q_INVOKABLE bool openClosing(int index);

    // Derives the map again with the clock's current hour.
    Q_INVOKABLE void refresh();

signals:
    void learnerChanged();
    void changed();

private:
    static QString text(const std::string& s) { return QString::fromStdString(s); }
    bool go(const state::Route& route);

    QPointer<state::LearnerStateBridge> learner_;
    QList<QMetaObject::Connection> connections_;
    Clock clock_;

    bool derived_ = false;
    TrailMap map_;
    QList<SignTokenRow> sign_;
    TrailStepList* stages_;
    TrailStepRow exam_;
    TrailStepRow bonus_;
    TrailClosingRow closing_;
};

} // namespace ritmora::course
