#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A message for the learner shown once at start, until dismissed. Interface thread only.
class StartupNotice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root from what start-up found")
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    explicit StartupNotice(QString message, QObject* parent = nullptr)
        : QObject(parent)
        , message_(std::move(message)) {}

    QString message() const { return message_; }
    Q_INVOKABLE void dismiss() {
        if (message_.isEmpty())
            return;
        message_.clear();
        emit messageChanged();
    }

signals:
    void messageChanged();

private:
    QString message_;
};
