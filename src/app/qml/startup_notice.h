#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::app {

// A message the learner must see, shown in a banner until dismissed: what start-up found (such
// as saved data that could not be read), or a problem met later (no sound device working).
// Interface thread only.
class StartupNotice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root from what start-up found")
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    explicit StartupNotice(QString message = {}, QObject* parent = nullptr)
        : QObject(parent)
        , message_(std::move(message)) {}

    QString message() const { return message_; }
    void show(const QString& message) {
        if (message_ == message)
            return;
        message_ = message;
        emit messageChanged();
    }
    Q_INVOKABLE void dismiss() { show(QString()); }

signals:
    void messageChanged();

private:
    QString message_;
};

} // namespace ritmora::app
