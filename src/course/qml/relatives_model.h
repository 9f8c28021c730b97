#pragma once
// The companions of a letter or digit as the course screens show them: a list of
// {kind, character}, "Espelho" for the mirror first, then "De trás para frente" for the
// character of the reversed pattern. Empty for anything else.

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ritmora::course {

class RelativesModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QVariantList of(const QString& letter) const;
};

} // namespace ritmora::course
