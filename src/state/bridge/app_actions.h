#pragma once
// What a screen may ask of the program as a whole, beyond the learner's stores: starting over
// from zero. The composition root makes the one instance and passes it to the screens that
// need it as a required property (`required property AppActions actions`). It outlives every
// interface it is handed to, restarts included. Interface thread only.

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace ritmora::state {

class AppActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")

public:
    explicit AppActions(std::function<void()> resetAllData, QObject* parent = nullptr);

    // Erases every learner record (the installation identifier stays) and starts the
    // interface from scratch in the same window: every store reads its defaults again and the
    // welcome shows. It runs on the next turn of the event loop, once the caller has returned,
    // because the screen that asks goes away with the rest of the interface. Asking again
    // before then changes nothing.
    Q_INVOKABLE void resetAllData();

signals:
    // Said at once when a start over is asked for, before it runs.
    void resetAllDataRequested();

private:
    std::function<void()> resetAllData_;
    bool resetPending_ = false;
};

} // namespace ritmora::state
