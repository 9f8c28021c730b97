#pragma once
// The paddles as QML sees them (`Paddles`): the state of both paddles and of the tone for the
// status lamps, the bindings and their labels, and the coordination of key capture. Made by
// the composition root, which also tells it when the settings or the tone change; screens get
// it as a required property. Interface thread only.

#include "audio/keying/paddle_input.h"
#include "audio/keying/paddle_keys.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace ritmora::audio {

class PaddleKeyFilter;
class KeyCaptureTarget;
class KeyPressListener;

class PaddleHub : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Paddles)
    QML_UNCREATABLE("made by the composition root over the program's paddle input")
    Q_PROPERTY(bool dot READ dot NOTIFY paddleStateChanged)
    Q_PROPERTY(bool dash READ dash NOTIFY paddleStateChanged)
    Q_PROPERTY(bool tone READ tone NOTIFY toneChanged)
    Q_PROPERTY(QString dotKey READ dotKey NOTIFY keysChanged)
    Q_PROPERTY(QString dashKey READ dashKey NOTIFY keysChanged)
    Q_PROPERTY(bool swapPaddles READ swapPaddles NOTIFY keysChanged)
    Q_PROPERTY(QString ditTitle READ ditTitle NOTIFY keysChanged)
    Q_PROPERTY(QString ditCaption READ ditCaption NOTIFY keysChanged)
    Q_PROPERTY(QString dahTitle READ dahTitle NOTIFY keysChanged)
    Q_PROPERTY(QString dahCaption READ dahCaption NOTIFY keysChanged)
    Q_PROPERTY(QString toneCaption READ toneCaption NOTIFY keyerWpmChanged)
    Q_PROPERTY(bool suspended READ suspended NOTIFY suspendedChanged)

public:
    // Paddles are resumed this long after a capture stops.
    static constexpr int resumeDelayMs = 250;

    // The two bindings of the settings: the dot key keys the dit unless the paddles are
    // swapped. In QML `Paddles.DotKey` and `Paddles.DashKey`.
    enum Key { DotKey, DashKey };
    Q_ENUM(Key)
    static PaddleKey fieldOf(Key key) {
        return key == DashKey ? PaddleKey::DashKey : PaddleKey::DotKey;
    }

    PaddleHub(PaddleInput& input, PaddleKeysStore& keys, PaddleKeyFilter& filter,
              QObject* parent = nullptr);
    ~PaddleHub() override;

    bool dot() const { return input_.paddleState().dot; }
    bool dash() const { return input_.paddleState().dash; }
    bool tone() const { return tone_; }
    QString dotKey() const;
    QString dashKey() const;
    bool swapPaddles() const { return keys_.paddleKeys().swapPaddles; }
    QString ditTitle() const;
    QString ditCaption() const;
    QString dahTitle() const;
    QString dahCaption() const;
    QString toneCaption() const;
    bool suspended() const { return input_.paddlesSuspended(); }

    Q_INVOKABLE QString bindingLabel(const QString& text) const;
    Q_INVOKABLE QString bindingText(ritmora::audio::PaddleHub::Key key) const;

    // Told by the composition root.
    void setToneLit(bool lit);
    void setKeyerWpm(double wpm);
    // The bindings changed: the paddle input parses them again and the labels follow.
    void keysUpdated();

    // Key capture: one control at a time listens; the paddles stay suspended while it does.
    void beginCapture(KeyCaptureTarget* target, std::function<void()> cancel);
    void endCapture(KeyCaptureTarget* target);
    PaddleKeysStore& keys() { return keys_; }

    // A screen's own keys: the presses the paddles leave go to `listener` until the returned
    // function is called (harmless after the hub is gone, or once another listener took over).
    // One listener at a time: the screen on view.
    [[nodiscard]] std::function<void()> listenToKeys(KeyPressListener& listener);
    bool hasKeyListener() const;

signals:
    void paddleStateChanged();
    void toneChanged();
    void keysChanged();
    void keyerWpmChanged();
    void suspendedChanged();

private:
    QString ditBindingLabel() const;
    QString dahBindingLabel() const;

    PaddleInput& input_;
    PaddleKeysStore& keys_;
    PaddleKeyFilter& filter_;
    std::function<void()> unsubscribe_;
    std::function<void()> cancelCapture_;
    QTimer resume_;
    bool tone_ = false;
    double keyerWpm_ = 15;
};

} // namespace ritmora::audio
