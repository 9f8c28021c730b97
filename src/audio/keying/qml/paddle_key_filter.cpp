#include "audio/keying/qml/paddle_key_filter.h"

#include "audio/keying/qml/key_event_codes.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace ritmora::audio {

namespace {

// The object the key is aimed at: the item with the active focus.
const QObject* targetOf(QWindow* window) {
    if (auto* quick = qobject_cast<QQuickWindow*>(window))
        return quick->activeFocusItem();
    return window->focusObject();
}

} // namespace

PaddleKeyFilter::PaddleKeyFilter(PaddleInput& input, QObject* parent)
    : QObject(parent)
    , input_(input) {}

bool PaddleKeyFilter::eventFilter(QObject* receiver, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // A key event reaches the window first and is then passed on to the focused item, which
        // brings it through this filter a second time: only the window's delivery counts.
        if (!receiver->isWindowType())
            return false;
        return handleKey(static_cast<QWindow*>(receiver), static_cast<QKeyEvent*>(event));
    case QEvent::ShortcutOverride: {
        // Sent to the focused object before the press: claiming it keeps a shortcut from
        // taking a paddle key (or any key, while capturing).
        auto* key = static_cast<QKeyEvent*>(event);
        bool claim = capture_ != nullptr;
        if (!claim) {
            const auto code = keyCodeOf(*key);
            const QObject* target = receiver;
            if (receiver->isWindowType())
                target = targetOf(static_cast<QWindow*>(receiver));
            claim = input_.paddleOfKeyDown(strokeOf(*key, code, target)).has_value();
        }
        if (claim)
            key->accept();
        return claim;
    }
    default:
        return false;
    }
}

bool PaddleKeyFilter::handleKey(QWindow* window, QKeyEvent* event) {
    const auto code = keyCodeOf(*event);
    const KeyStroke stroke = strokeOf(*event, code, targetOf(window));
    const bool press = event->type() == QEvent::KeyPress;
    if (capture_) {
        capture_->captureKey(stroke, press);
        event->accept();
        return true;
    }
    const bool handled = press ? input_.keyDown(stroke) : input_.keyUp(stroke);
    if (handled)
        event->accept();
    return handled;
}

std::unique_ptr<PaddleKeyFilter> installPaddleListeners(QGuiApplication& app, PaddleInput& input) {
    auto owned = std::make_unique<PaddleKeyFilter>(input);
    PaddleKeyFilter* filter = owned.get();
    app.installEventFilter(filter);
    QObject::connect(&app, &QGuiApplication::focusWindowChanged, filter,
                     [filter](QWindow*) { filter->input().releasePaddles(); });
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, filter,
                     [filter](Qt::ApplicationState state) {
                         if (state != Qt::ApplicationActive)
                             filter->input().releasePaddles();
                     });
    return owned;
}

} // namespace ritmora::audio
