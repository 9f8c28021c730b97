/*
 * Exposes the code table's text functions to QML as a singleton that adds no state of its own.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::morse {

// The code table's text functions as QML sees them.
class MorseText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Gives an empty string for an unknown token, so QML has no missing value to handle.
    Q_INVOKABLE QString patternOf(const QString& token) const;
    Q_INVOKABLE QString displayPattern(const QString& pattern) const;
    Q_INVOKABLE QString displayToken(const QString& token) const;
    Q_INVOKABLE QString spokenPattern(const QString& pattern) const;
    Q_INVOKABLE QString phoneticWord(const QString& letter) const;
};

} // namespace ritmora::morse
