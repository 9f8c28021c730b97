/*
 * Carries one capture from activation to a stored binding. start() arms capture_ and registers
 * with the hub, after which key events arrive in captureKey(). A captured key, a cancel, stop()
 * and destruction while listening all end in finish(), which gives the registration back and tells
 * QML.
 */
#include "audio/keying/qml/key_capture_controller.h"

namespace ritmora::audio {

KeyCaptureController::KeyCaptureController(QObject* parent)
    : QObject(parent) {}

// The key filter holds a plain pointer to this object, so a capture still listening must be
// withdrawn before the object goes.
KeyCaptureController::~KeyCaptureController() {
    if (capture_.listening())
        finish();
}

void KeyCaptureController::setPaddles(PaddleHub* hub) {
    if (hub == hub_)
        return;
    // Runs while hub_ still names the old hub, so that endCapture() reaches the one that holds
    // this target.
    stop();
    if (hub_)
        disconnect(hub_, nullptr, this, nullptr);
    hub_ = hub;
    if (hub_)
        connect(hub_, &PaddleHub::keysChanged, this, &KeyCaptureController::labelChanged);
    emit paddlesChanged();
    emit labelChanged();
}

void KeyCaptureController::setWhich(PaddleHub::Key which) {
    if (which == which_)
        return;
    // A capture carried across the change would store its key in the newly chosen field.
    stop();
    which_ = which;
    emit whichChanged();
    emit labelChanged();
}

QString KeyCaptureController::label() const {
    return hub_ ? hub_->bindingLabel(hub_->bindingText(which_)) : QString();
}

void KeyCaptureController::toggle() {
    if (capture_.listening())
        stop();
    else
        start();
}

void KeyCaptureController::start() {
    if (!hub_ || capture_.listening())
        return;
    capture_.start();
    hub_->beginCapture(this, [this] { stop(); });
    emit listeningChanged();
    emit promptChanged();
}

void KeyCaptureController::stop() {
    if (!capture_.listening())
        return;
    capture_.stop();
    finish();
}

void KeyCaptureController::finish() {
    if (hub_)
        hub_->endCapture(this);
    emit listeningChanged();
    emit promptChanged();
}

void KeyCaptureController::captureKey(const KeyStroke& key, bool press) {
    const KeyCapture::Step step = press ? capture_.keyDown(key) : capture_.keyUp(key);
    switch (step) {
    case KeyCapture::Step::Listening:
        emit promptChanged();
        break;
    case KeyCapture::Step::Captured:
        if (hub_) {
            // The store is written first because keysUpdated() reads the bindings back from it.
            assignPaddleKey(hub_->keys(), PaddleHub::fieldOf(which_), capture_.captured());
            hub_->keysUpdated();
        }
        finish();
        break;
    case KeyCapture::Step::Cancelled:
        finish();
        break;
    }
}

} // namespace ritmora::audio
