#pragma once
// The behaviour behind `KeyCaptureButton`: shows a paddle's binding and, once activated,
// captures the next key, combination or lone modifier key as its new binding.

#include "audio/keying/key_capture.h"
#include "audio/keying/qml/paddle_key_filter.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::audio {

class PaddleHub;

class KeyCaptureController : public QObject, public QQmlParserStatus, public KeyCaptureTarget {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // "dotKey" or "dashKey".
    Q_PROPERTY(QString which READ which WRITE setWhich NOTIFY whichChanged)
    Q_PROPERTY(bool listening READ listening NOTIFY listeningChanged)
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
    Q_PROPERTY(QString prompt READ prompt NOTIFY promptChanged)

public:
    explicit KeyCaptureController(QObject* parent = nullptr);
    ~KeyCaptureController() override;

    // For use without QML: the hub is otherwise found through the QML engine.
    void setHub(PaddleHub* hub);

    QString which() const { return which_; }
    void setWhich(const QString& which);
    bool listening() const { return capture_.listening(); }
    QString label() const;
    QString prompt() const { return QString::fromStdString(capture_.prompt()); }

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void stop();

    void classBegin() override {}
    void componentComplete() override;
    void captureKey(const KeyStroke& key, bool press) override;

signals:
    void whichChanged();
    void listeningChanged();
    void labelChanged();
    void promptChanged();

private:
    void start();
    void finish();

    QPointer<PaddleHub> hub_;
    QString which_ = QStringLiteral("dotKey");
    KeyCapture capture_;
};

} // namespace ritmora::audio
