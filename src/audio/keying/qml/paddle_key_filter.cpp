#include "audio/keying/qml/paddle_key_filter.h"

#include "audio/keying/qml/key_event_codes.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <utility>

namespace ritmora::audio {

namespace {

// The object the key is aimed at: the item with the active focus.
const QObject* targetOf(QWindow* window) {
    if (auto* quick = qobject_cast<QQuickWindow*>(window))
        return quick->activeFocusItem();
    return window->focusObject();
}

// The same for an event sent to `receiver`, which may be the window or an item in it: an
// unclaimed ShortcutOverride also travels up from the focused item to its parents.
const QObject* targetOfReceiver(QObject* receiver) {
    if (receiver->isWindowType())
        return targetOf(static_cast<QWindow*>(receiver));
    if (auto* item = qobject_cast<QQuickItem*>(receiver); item && item->window())
        return targetOf(item->window());
    return receiver;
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
        // taking a paddle key (or any key, while capturing). What is found here is kept for
        // the press itself.
        auto* key = static_cast<QKeyEvent*>(event);
        bool claim = capture_ != nullptr;
        if (!claim) {
            if (!resolved_ || !resolved_->isFor(*key))
                resolved_ = resolve(*key, targetOfReceiver(receiver));
            claim = resolved_->paddle.has_value();
        }
        if (claim)
            key->accept();
        return claim;
    }
    default:
        return false;
    }
}

bool PaddleKeyFilter::ResolvedPress::isFor(const QKeyEvent& event) const {
    return event.timestamp() == timestamp && event.nativeScanCode() == nativeScanCode &&
           event.nativeVirtualKey() == nativeVirtualKey && event.key() == key &&
           event.modifiers() == modifiers && event.isAutoRepeat() == autoRepeat;
}

PaddleKeyFilter::ResolvedPress PaddleKeyFilter::resolve(const QKeyEvent& event,
                                                        const QObject* target) const {
    const auto code = keyCodeOf(event);
    return {event.timestamp(),
            event.nativeScanCode(),
            event.nativeVirtualKey(),
            event.key(),
            event.modifiers(),
            event.isAutoRepeat(),
            input_.paddleOfKeyDown(strokeOf(event, code, target))};
}

bool PaddleKeyFilter::handleKey(QWindow* window, QKeyEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    // Used once at most: a press that no ShortcutOverride preceded (a synthesised one, or one
    // while capturing) is resolved here.
    const std::optional<ResolvedPress> resolved = std::exchange(resolved_, std::nullopt);
    bool handled = false;
    if (capture_) {
        const auto code = keyCodeOf(*event);
        capture_->captureKey(strokeOf(*event, code, targetOf(window)), press);
        handled = true;
    } else if (press) {
        const auto paddle = resolved && resolved->isFor(*event)
                                ? resolved->paddle
                                : resolve(*event, targetOf(window)).paddle;
        handled = input_.keyDown(paddle, event->isAutoRepeat());
        if (!handled && listener_) {
            const auto code = keyCodeOf(*event);
            handled = listener_->keyPressed(strokeOf(*event, code, targetOf(window)));
        }
    } else {
        const auto code = keyCodeOf(*event);
        handled = input_.keyUp(strokeOf(*event, code, targetOf(window)));
    }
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
