#pragma once
// The application-wide key handling of the paddles. Installed on the application, it sees every
// key event before any QML item: it consumes what keys a paddle, ignores automatic repeats,
// never keys while the focus is in a text field, always lets a paddle go, and releases both
// paddles when the window loses the focus. While a binding is being captured it hands every
// key event to the capture instead. Interface thread only.

#include "audio/keying/paddle_input.h"

#include <QObject>
#include <QtGlobal>
#include <memory>
#include <optional>

class QGuiApplication;
class QKeyEvent;
class QWindow;

namespace ritmora::audio {

// The control that is capturing a binding.
class KeyCaptureTarget {
public:
    virtual ~KeyCaptureTarget() = default;
    virtual void captureKey(const KeyStroke& key, bool press) = 0;
};

// A screen's own keys (the exam's direct entry): told of each key press that no paddle took
// and no capture holds, on its way to the window, before any item sees it.
class KeyPressListener {
public:
    virtual ~KeyPressListener() = default;
    // True when the key was used: it then reaches nothing else.
    virtual bool keyPressed(const KeyStroke& key) = 0;
};

class PaddleKeyFilter : public QObject {
    Q_OBJECT
public:
    explicit PaddleKeyFilter(PaddleInput& input, QObject* parent = nullptr);

    PaddleInput& input() { return input_; }
    // Key events go to `capture` (none: back to the paddles).
    void setCapture(KeyCaptureTarget* capture) { capture_ = capture; }
    KeyCaptureTarget* capture() const { return capture_; }
    // The key presses the paddles leave go to `listener` (none: to the window as they are).
    void setKeyPressListener(KeyPressListener* listener) { listener_ = listener; }
    KeyPressListener* keyPressListener() const { return listener_; }

    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    // A key press whose paddle was found at its first ShortcutOverride, so that the override's
    // trip up the items and the KeyPress that follows at once do not look it up again.
    struct ResolvedPress {
        quint64 timestamp;
        quint32 nativeScanCode;
        quint32 nativeVirtualKey;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        std::optional<morse::Element> paddle;

        // The same key event: the press or one of its overrides.
        bool isFor(const QKeyEvent& event) const;
    };

    ResolvedPress resolve(const QKeyEvent& event, const QObject* target) const;
    bool handleKey(QWindow* window, QKeyEvent* event);

    PaddleInput& input_;
    KeyCaptureTarget* capture_ = nullptr;
    KeyPressListener* listener_ = nullptr;
    std::optional<ResolvedPress> resolved_;
};

// Installs the paddle key handling on the application; focus leaving the window releases both
// paddles. The handling lasts as long as the returned filter, which must not outlive `input`.
std::unique_ptr<PaddleKeyFilter> installPaddleListeners(QGuiApplication& app, PaddleInput& input);

} // namespace ritmora::audio
