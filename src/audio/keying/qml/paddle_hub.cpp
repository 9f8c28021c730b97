/*
 * Joins the key settings, the paddle input and the key filter for the interface: labels are read
 * from the settings at each call, while paddle changes arrive through a subscription and go out as
 * a signal. A capture runs in steps: beginCapture suspends the paddles and routes key events to
 * its target, endCapture ends that routing and starts a timer, and the timeout resumes keying.
 * Input, settings and filter are held by reference, so they must outlive the hub.
 */
#include "audio/keying/qml/paddle_hub.h"

#include "audio/keying/binding_labels.h"
#include "audio/keying/qml/paddle_key_filter.h"

#include <QLocale>
#include <QPointer>

namespace ritmora::audio {

namespace {
QString qs(std::string_view text) {
    // The size is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
} // namespace

PaddleHub::PaddleHub(PaddleInput& input, PaddleKeysStore& keys, PaddleKeyFilter& filter,
                     QObject* parent)
    : QObject(parent)
    , input_(input)
    , keys_(keys)
    , filter_(filter) {
    input_.setKeys(keys_.paddleKeys());
    unsubscribe_ = input_.subscribe([this](const PaddleState&) { emit paddleStateChanged(); });
    resume_.setSingleShot(true);
    resume_.setInterval(resumeDelayMs);
    connect(&resume_, &QTimer::timeout, this, [this] {
        input_.suspendPaddles(false);
        emit suspendedChanged();
    });
}

PaddleHub::~PaddleHub() {
    if (filter_.capture())
        filter_.setCapture(nullptr);
    filter_.setKeyPressListener(nullptr);
    // The subscriber captured `this`, so it must be gone before the hub is.
    unsubscribe_();
}

std::function<void()> PaddleHub::listenToKeys(KeyPressListener& listener) {
    filter_.setKeyPressListener(&listener);
    return [hub = QPointer<PaddleHub>(this), listener = &listener] {
        if (hub && hub->filter_.keyPressListener() == listener)
            hub->filter_.setKeyPressListener(nullptr);
    };
}

bool PaddleHub::hasKeyListener() const {
    return filter_.keyPressListener() != nullptr;
}

void PaddleHub::keysUpdated() {
    input_.setKeys(keys_.paddleKeys());
    emit keysChanged();
}

QString PaddleHub::dotKey() const {
    return QString::fromStdString(keys_.paddleKeys().dotKey);
}
QString PaddleHub::dashKey() const {
    return QString::fromStdString(keys_.paddleKeys().dashKey);
}

QString PaddleHub::ditBindingLabel() const {
    const PaddleKeys keys = keys_.paddleKeys();
    // With dot KeyA, dash KeyC and the swap on, KeyC keys the dit, so its label is returned.
    return qs(audio::bindingLabel(keys.swapPaddles ? keys.dashKey : keys.dotKey));
}

QString PaddleHub::dahBindingLabel() const {
    const PaddleKeys keys = keys_.paddleKeys();
    return qs(audio::bindingLabel(keys.swapPaddles ? keys.dotKey : keys.dashKey));
}

QString PaddleHub::ditTitle() const {
    return QStringLiteral("Ponto — tecla ") + ditBindingLabel();
}
QString PaddleHub::ditCaption() const {
    return QStringLiteral("· ") + ditBindingLabel();
}
QString PaddleHub::dahTitle() const {
    return QStringLiteral("Traço — tecla ") + dahBindingLabel();
}
QString PaddleHub::dahCaption() const {
    return QStringLiteral("− ") + dahBindingLabel();
}

QString PaddleHub::toneCaption() const {
    // Decimals take a comma: 17.5 gives "17,5 PPM".
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(keyerWpm_) +
           QStringLiteral(" PPM");
}

QString PaddleHub::bindingLabel(const QString& text) const {
    return qs(audio::bindingLabel(text.toStdString()));
}

QString PaddleHub::bindingText(Key key) const {
    return key == DashKey ? dashKey() : dotKey();
}

void PaddleHub::setToneLit(bool lit) {
    if (lit == tone_)
        return;
    tone_ = lit;
    emit toneChanged();
}

void PaddleHub::setKeyerWpm(double wpm) {
    if (wpm == keyerWpm_)
        return;
    keyerWpm_ = wpm;
    emit keyerWpmChanged();
}

void PaddleHub::beginCapture(KeyCaptureTarget* target, std::function<void()> cancel) {
    if (filter_.capture() && filter_.capture() != target && cancelCapture_) {
        // Another control was listening: it stops first.
        auto previous = std::move(cancelCapture_);
        // Called from a local, since a callback that ends its capture makes endCapture reset
        // `cancelCapture_`, which would destroy the function while it runs.
        previous();
    }
    // Must follow the cancel, which may have started the timer through endCapture; left running,
    // it would resume the paddles in the middle of this capture.
    resume_.stop();
    cancelCapture_ = std::move(cancel);
    filter_.setCapture(target);
    input_.suspendPaddles(true);
    emit suspendedChanged();
}

void PaddleHub::endCapture(KeyCaptureTarget* target) {
    // A late call from a control already replaced must not end its successor's capture.
    if (filter_.capture() != target)
        return;
    filter_.setCapture(nullptr);
    cancelCapture_ = nullptr;
    resume_.start();
}

} // namespace ritmora::audio
