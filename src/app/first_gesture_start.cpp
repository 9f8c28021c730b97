/*
 * Watches the application's events and runs a callback on the first pointer press and again on the
 * first key press, at most twice in all. Two flags remember which kind has come; once both are set
 * the filter removes itself, and the destructor then has nothing left to remove.
 */
#include "app/first_gesture_start.h"

#include <QEvent>
#include <QGuiApplication>

namespace ritmora::app {

FirstGestureStart::FirstGestureStart(QGuiApplication& app, std::function<void()> start)
    : app_(app)
    , start_(std::move(start)) {
    app_.installEventFilter(this);
}

FirstGestureStart::~FirstGestureStart() {
    if (installed_)
        app_.removeEventFilter(this);
}

bool FirstGestureStart::eventFilter(QObject* receiver, QEvent* event) {
    // Every event reaches its window before the items in it: counting only the window's
    // delivery counts each gesture once.
    if (!receiver->isWindowType())
        return false;
    bool* seen = nullptr;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        seen = &pointerSeen_;
        break;
    case QEvent::KeyPress:
        seen = &keySeen_;
        break;
    default:
        return false;
    }
    // The flag is set before the callback runs, so a press delivered during it cannot start it
    // again.
    if (*seen)
        return false;
    *seen = true;
    if (start_)
        start_();
    if (pointerSeen_ && keySeen_) {
        app_.removeEventFilter(this);
        installed_ = false;
    }
    return false;
}

} // namespace ritmora::app
