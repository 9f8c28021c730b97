#pragma once
// The drills' parts as QML reads them, as value types: one position of the send target
// (`sendCell`) and one row of the goal panel (`goalRow`).

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::drills {

class SendCellRow {
    Q_GADGET
    QML_VALUE_TYPE(sendCell)
    // A word space between tokens: only a gap.
    Q_PROPERTY(bool space MEMBER space CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString pattern MEMBER pattern CONSTANT)
    // "waiting", "current" (the next to send), "right" or "wrong".
    Q_PROPERTY(QString state MEMBER state CONSTANT)
    // What was sent in its place, shown under a wrong position ("?" for an unreadable one).
    Q_PROPERTY(QString sent MEMBER sent CONSTANT)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT)

public:
    bool space = false;
    QString text;
    QString pattern;
    QString state = QStringLiteral("waiting");
    QString sent;
    QString accessibleName;

    friend bool operator==(const SendCellRow&, const SendCellRow&) = default;
};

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
