#pragma once
// The Koch screen's rows as QML reads them, as value types: a character of the strip
// (`kochStripCell`) and a cell of the corrected copy (`kochDiffCell`).

#include "drill_widgets/qml/copy_mark.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::practice {

class KochStripCell {
    Q_GADGET
    QML_VALUE_TYPE(kochStripCell)
    Q_PROPERTY(QString character MEMBER character CONSTANT)
    Q_PROPERTY(QString pattern MEMBER pattern CONSTANT)
    // "{character}  {shown pattern}"
    Q_PROPERTY(QString tooltip MEMBER tooltip CONSTANT)
    Q_PROPERTY(bool learned MEMBER learned CONSTANT)
    Q_PROPERTY(bool newest MEMBER newest CONSTANT)
    // The strength bar: 1 - error rate, on the hue strength x 120.
    Q_PROPERTY(bool hasBar MEMBER hasBar CONSTANT)
    Q_PROPERTY(double strength MEMBER strength CONSTANT)
    Q_PROPERTY(int hue MEMBER hue CONSTANT)
    Q_PROPERTY(QString spoken MEMBER spoken CONSTANT)

public:
    QString character;
    QString pattern;
    QString tooltip;
    bool learned = false;
    bool newest = false;
    bool hasBar = false;
    double strength = 0;
    int hue = 0;
    QString spoken;
};

class KochDiffCell {
    Q_GADGET
    QML_VALUE_TYPE(kochDiffCell)
    // A word space on either side: drawn as a gap.
    Q_PROPERTY(bool blank MEMBER blank CONSTANT)
    Q_PROPERTY(QString shown MEMBER shown CONSTANT)
    // A CopyMark.
    // An int for QML (Qt 6.4's compiled bindings fail on a value type's enum member).
    Q_PROPERTY(int mark READ markValue CONSTANT)
    // What was typed in place of a wrong character.
    Q_PROPERTY(QString received MEMBER received CONSTANT)
    // What a screen reader says of it: "K, certo", "K, errado, digitado M", "K, faltou",
    // "M, a mais"; empty for a word space.
    Q_PROPERTY(QString spoken MEMBER spoken CONSTANT)

public:
    bool blank = false;
    QString shown;
    drill_widgets::copy_mark::Value mark = drill_widgets::copy_mark::Ok;
    QString received;
    QString spoken;

    int markValue() const { return mark; }
};

} // namespace ritmora::practice
