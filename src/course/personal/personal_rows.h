#pragma once
// The personal stages' rows as QML reads them, as value types: a tile of the callsign being
// got to know (`callTile`) and a character of what the recognition drill played
// (`playedChar`).

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::personal {

class CallTileRow {
    Q_GADGET
    QML_VALUE_TYPE(callTile)
    // As shown: a prosign without its brackets.
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    // ".--.", "" for a character without one.
    Q_PROPERTY(QString pattern MEMBER pattern CONSTANT)
    // The pattern as drawn under the character.
    Q_PROPERTY(QString display MEMBER display CONSTANT)
    // "Papa", "Número 2"; "" for other characters.
    Q_PROPERTY(QString name MEMBER name CONSTANT)

public:
    QString text;
    QString pattern;
    QString display;
    QString name;

    friend bool operator==(const CallTileRow&, const CallTileRow&) = default;
};

class PlayedCharRow {
    Q_GADGET
    QML_VALUE_TYPE(playedChar)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    // It is not the learner's own character at that place.
    Q_PROPERTY(bool differs MEMBER differs CONSTANT)

public:
    QString text;
    bool differs = false;

    friend bool operator==(const PlayedCharRow&, const PlayedCharRow&) = default;
};

} // namespace ritmora::personal
