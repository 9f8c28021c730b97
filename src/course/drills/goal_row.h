#pragma once
// One row of the goal panel as QML reads it, as a value type (`goalRow`).

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::drills {

class GoalRow {
    Q_GADGET
    QML_VALUE_TYPE(goalRow)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    // Pips: the goal, and how many are lit.
    Q_PROPERTY(int goal MEMBER goal CONSTANT)
    Q_PROPERTY(int lit MEMBER lit CONSTANT)
    Q_PROPERTY(bool done MEMBER done CONSTANT)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT)

public:
    QString text;
    int goal = 0;
    int lit = 0;
    bool done = false;
    QString accessibleName;

    friend bool operator==(const GoalRow&, const GoalRow&) = default;
};

} // namespace ritmora::drills
