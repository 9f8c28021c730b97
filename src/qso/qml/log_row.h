#pragma once
// One row of the log table: a completed contact as the learner copied it, and whether the
// copy was right.

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::qso {

class LogRow {
    Q_GADGET
    QML_VALUE_TYPE(logRow)
    Q_PROPERTY(QString call MEMBER call)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(QString rstSent MEMBER rstSent)
    Q_PROPERTY(QString rstReceived MEMBER rstReceived)
    // The name and city, or the contest number, as copied.
    Q_PROPERTY(QString details MEMBER details)
    Q_PROPERTY(bool copiedRight MEMBER copiedRight)
    // The row as a screen reader reads it.
    Q_PROPERTY(QString spoken MEMBER spoken)

public:
    QString call;
    QString time; // "21:05 UTC"
    QString rstSent;
    QString rstReceived;
    QString details;
    bool copiedRight = false;
    QString spoken;

    friend bool operator==(const LogRow&, const LogRow&) = default;
};

} // namespace ritmora::qso
