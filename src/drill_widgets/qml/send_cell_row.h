#pragma once
// One position of the send target as QML reads it, as a value type (`sendCell`).

#include "drill_widgets/qml/send_cell_state.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::drill_widgets {

class SendCellRow {
    Q_GADGET
    QML_VALUE_TYPE(sendCell)
    // A word space between tokens: only a gap.
    Q_PROPERTY(bool space MEMBER space CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString pattern MEMBER pattern CONSTANT)
    // A SendCellState.
    // An int for QML (Qt 6.4's compiled bindings fail on a value type's enum member).
    Q_PROPERTY(int state READ stateValue CONSTANT)
    // What was sent in its place, shown under a wrong position ("?" for an unreadable one).
    Q_PROPERTY(QString sent MEMBER sent CONSTANT)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT)

public:
    bool space = false;
    QString text;
    QString pattern;
    send_cell_state::Value state = send_cell_state::Waiting;
    QString sent;
    QString accessibleName;

    int stateValue() const { return state; }

    friend bool operator==(const SendCellRow&, const SendCellRow&) = default;
};

} // namespace ritmora::drill_widgets
