/*
 * Keeps the inputs that QML binds next to the one list derived from them. The inputs may be set in
 * any order, because each change recomputes the rows from whatever is present. The heading depends
 * on the direction alone and shares the inputs' signal, while the rows have their own, so new
 * progress does not disturb bindings on the inputs.
 */
#pragma once
// The goal panel's rows: for each item its successes in one direction against the stage's
// goal. It follows the learner's progress and settings. Interface thread only.

#include "course/drills/goal_row.h"
#include "state/bridge/learner_state_bridge.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace ritmora::drills {

class GoalPanelViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::state::LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY
                   inputsChanged)
    Q_PROPERTY(QString stageId READ stageId WRITE setStageId NOTIFY inputsChanged)
    Q_PROPERTY(QStringList items READ items WRITE setItems NOTIFY inputsChanged)
    // "rx" or "tx".
    Q_PROPERTY(QString direction READ direction WRITE setDirection NOTIFY inputsChanged)
    Q_PROPERTY(QString heading READ heading NOTIFY inputsChanged)
    Q_PROPERTY(QList<ritmora::drills::GoalRow> rows READ rows NOTIFY rowsChanged)

public:
    explicit GoalPanelViewModel(QObject* parent = nullptr);

    state::LearnerStateBridge* learner() const { return learner_; }
    void setLearner(state::LearnerStateBridge* learner);
    QString stageId() const { return stageId_; }
    void setStageId(const QString& id);
    QStringList items() const { return items_; }
    void setItems(const QStringList& items);
    QString direction() const { return direction_; }
    void setDirection(const QString& direction);
    QString heading() const;
    QList<GoalRow> rows() const { return rows_; }

signals:
    void inputsChanged();
    void rowsChanged();

private:
    void refresh();

    // Turns null by itself when the bridge is destroyed; the next refresh() then yields no rows.
    QPointer<state::LearnerStateBridge> learner_;
    QString stageId_;
    QStringList items_;
    QString direction_ = QStringLiteral("rx");
    // The last published list, which refresh() compares with the new one to decide whether to emit
    // rowsChanged.
    QList<GoalRow> rows_;
};

} // namespace ritmora::drills
