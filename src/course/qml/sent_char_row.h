#pragma once
// A character the learner sent in a repeat try, as QML reads it (`sentChar`).

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::course {

class SentCharRow {
    Q_GADGET
    QML_VALUE_TYPE(sentChar)
    // As shown: a prosign without its brackets, "?" for what could not be read.
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    // It is the item's character at that place.
    Q_PROPERTY(bool hit MEMBER hit CONSTANT)

public:
    QString text;
    bool hit = false;

    friend bool operator==(const SentCharRow&, const SentCharRow&) = default;
};

} // namespace ritmora::course
