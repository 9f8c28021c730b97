#pragma once
// What the course dock does to the records: clears the item results of a stage, or of some of
// its items. Per-character statistics and sessions stay. Interface thread only.

#include "state/bridge/learner_state_bridge.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ritmora::course {

class CourseDockModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::state::LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY
                   learnerChanged)
    Q_PROPERTY(QString stageId READ stageId WRITE setStageId NOTIFY stageIdChanged)

public:
    using QObject::QObject;

    state::LearnerStateBridge* learner() const { return learner_; }
    void setLearner(state::LearnerStateBridge* learner);
    QString stageId() const { return stageId_; }
    void setStageId(const QString& stageId);

    // `texts`: a list of item texts, or nothing (undefined, null) for the whole stage. False
    // without a learner or a stage.
    Q_INVOKABLE bool reset(const QVariant& texts);

signals:
    void learnerChanged();
    void stageIdChanged();

private:
    QPointer<state::LearnerStateBridge> learner_;
    QString stageId_;
};

} // namespace ritmora::course
