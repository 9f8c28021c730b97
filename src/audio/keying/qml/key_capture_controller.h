/*
 * Joins the capture state, the hub and the key filter behind one QML object. The filter feeds key
 * events in through captureKey(), and a completed capture goes out to the settings through the
 * hub. Label, prompt and listening are computed on each read and not stored, so a change in the
 * hub or in capture_ shows in QML only once the matching signal is emitted.
 */
#pragma once
// The behaviour behind `KeyCaptureButton`: shows a paddle's binding and, once activated,
// captures the next key, combination or lone modifier key as its new binding. Interface thread
// only.

#include "audio/keying/key_capture.h"
#include "audio/keying/qml/paddle_hub.h"
#include "audio/keying/qml/paddle_key_filter.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::audio {

class KeyCaptureController : public QObject, public KeyCaptureTarget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::audio::PaddleHub* paddles READ paddles WRITE setPaddles NOTIFY
                   paddlesChanged REQUIRED)
    Q_PROPERTY(ritmora::audio::PaddleHub::Key which READ which WRITE setWhich NOTIFY whichChanged)
    Q_PROPERTY(bool listening READ listening NOTIFY listeningChanged)
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
    Q_PROPERTY(QString prompt READ prompt NOTIFY promptChanged)

public:
    explicit KeyCaptureController(QObject* parent = nullptr);
    ~KeyCaptureController() override;

    PaddleHub* paddles() const { return hub_; }
    void setPaddles(PaddleHub* hub);
    PaddleHub::Key which() const { return which_; }
    void setWhich(PaddleHub::Key which);
    bool listening() const { return capture_.listening(); }
    QString label() const;
    QString prompt() const { return QString::fromStdString(capture_.prompt()); }

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void stop();

    void captureKey(const KeyStroke& key, bool press) override;

signals:
    void paddlesChanged();
    void whichChanged();
    void listeningChanged();
    void labelChanged();
    void promptChanged();

private:
    void start();
    // Leaves capture_ as it is, which is why stop() halts it before calling this.
    void finish();

    // Not owned. It turns null by itself when the hub is destroyed, so it is tested before each
    // use.
    QPointer<PaddleHub> hub_;
    PaddleHub::Key which_ = PaddleHub::DotKey;
    KeyCapture capture_;
};

} // namespace ritmora::audio
