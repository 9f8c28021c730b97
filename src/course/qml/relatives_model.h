#pragma once
// The companions of a letter or digit as the course screens show them: "Espelho" for the
// mirror first, then "De trás para frente" for the character of the reversed pattern. Empty
// for anything else.

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::course {

class LetterRelativeRow {
    Q_GADGET
    QML_VALUE_TYPE(letterRelative)
    // "Espelho" or "De trás para frente".
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString character MEMBER character CONSTANT)

public:
    QString kind;
    QString character;

    friend bool operator==(const LetterRelativeRow&, const LetterRelativeRow&) = default;
};

class RelativesModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QList<ritmora::course::LetterRelativeRow> of(const QString& letter) const;
};

} // namespace ritmora::course
