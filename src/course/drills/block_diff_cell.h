#pragma once
// One position of a checked copy in block practice, as QML reads it (`blockDiffCell`).

#include "drill_widgets/qml/copy_mark.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::drills {

class BlockDiffCell {
    Q_GADGET
    QML_VALUE_TYPE(blockDiffCell)
    // The expected character, or for an extra one what was typed; " " for a space.
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    // A CopyMark.
    // An int for QML (Qt 6.4's compiled bindings fail on a value type's enum member).
    Q_PROPERTY(int mark READ markValue CONSTANT)
    // What was typed in place of a wrong character, else "".
    Q_PROPERTY(QString got MEMBER got CONSTANT)

public:
    QString text;
    drill_widgets::copy_mark::Value mark = drill_widgets::copy_mark::Ok;
    QString got;

    int markValue() const { return mark; }

    friend bool operator==(const BlockDiffCell&, const BlockDiffCell&) = default;
};

} // namespace ritmora::drills
