#pragma once
// The ranking screen's rows as QML reads them, as value types: a step of the podium
// (`podiumStep`), a way of earning points (`scoreRule`) and a part of the learner's own score
// (`scorePart`).

#include "online/qml/medal.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::online {

class PodiumStepRow {
    Q_GADGET
    QML_VALUE_TYPE(podiumStep)
    Q_PROPERTY(int pos MEMBER pos CONSTANT)
    // The learner's own row.
    Q_PROPERTY(bool me MEMBER me CONSTANT)
    // The callsign, or the first name without one.
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(bool isCall MEMBER isCall CONSTANT)
    // In pt-BR digit groups.
    Q_PROPERTY(QString score MEMBER score CONSTANT)
    // A Medal; an int for QML (Qt 6.4's compiled bindings fail on a value type's enum member).
    Q_PROPERTY(int medal READ medalValue CONSTANT)

public:
    int pos = 0;
    bool me = false;
    QString name;
    bool isCall = false;
    QString score;
    medal::Value medal = medal::None;

    int medalValue() const { return medal; }

    friend bool operator==(const PodiumStepRow&, const PodiumStepRow&) = default;
};

class ScoreRuleRow {
    Q_GADGET
    QML_VALUE_TYPE(scoreRule)
    // "+1.000", shown in bold before the text.
    Q_PROPERTY(QString figure MEMBER figure CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)

public:
    QString figure;
    QString text;

    friend bool operator==(const ScoreRuleRow&, const ScoreRuleRow&) = default;
};

class ScorePartRow {
    Q_GADGET
    QML_VALUE_TYPE(scorePart)
    // "Trilha", "Etapas", "Prática", "Prova".
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    // In pt-BR digit groups.
    Q_PROPERTY(QString value MEMBER value CONSTANT)

public:
    QString label;
    QString value;

    friend bool operator==(const ScorePartRow&, const ScorePartRow&) = default;
};

} // namespace ritmora::online
