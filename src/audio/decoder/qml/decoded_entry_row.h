#pragma once
// One entry of decoded keyed text as QML reads it (value type `decodedEntry`): `ch`, `pattern`
// and `typed`, as in DecodedEntry.

#include "audio/decoder/decoded_entry.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::audio {

class DecodedEntryRow {
    Q_GADGET
    QML_VALUE_TYPE(decodedEntry)
    Q_PROPERTY(QString ch MEMBER ch CONSTANT)
    Q_PROPERTY(QString pattern MEMBER pattern CONSTANT)
    Q_PROPERTY(bool typed MEMBER typed CONSTANT)

public:
    DecodedEntryRow() = default;
    explicit DecodedEntryRow(const DecodedEntry& entry)
        : ch(QString::fromStdString(entry.ch))
        , pattern(QString::fromStdString(entry.pattern))
        , typed(entry.typed) {}

    QString ch;
    QString pattern;
    bool typed = false;

    friend bool operator==(const DecodedEntryRow&, const DecodedEntryRow&) = default;
};

} // namespace ritmora::audio
