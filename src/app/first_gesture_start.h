#pragma once
// Starts the audio output on the learner's first gesture: once on the first pointer press and,
// separately, once on the first key press anywhere in the program's windows, so that the
// output is open before the first dit of a run is keyed. It only watches: every event goes on
// to where it was going. It leaves the application once both have happened, or when it goes.
// Interface thread only.

#include <QObject>
#include <functional>

class QGuiApplication;

namespace ritmora::app {

class FirstGestureStart : public QObject {
    Q_OBJECT
public:
    FirstGestureStart(QGuiApplication& app, std::function<void()> start);
    ~FirstGestureStart() override;

    bool pointerSeen() const { return pointerSeen_; }
    bool keySeen() const { return keySeen_; }

    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QGuiApplication& app_;
    std::function<void()> start_;
    bool pointerSeen_ = false;
    bool keySeen_ = false;
    bool installed_ = true;
};

} // namespace ritmora::app
