#pragma once
// `KeyedTextSession` for screens: decodes what the learner keys for as long as the item exists
// (the keyer is reset when it is created), and offers the decoded text and entries.

#include "audio/decoder/keyed_text_session.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace ritmora::audio {

class KeyedTextSessionModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_NAMED_ELEMENT(KeyedTextSession)
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString pending READ pending NOTIFY changed)
    // Each entry as {ch, pattern, typed}.
    Q_PROPERTY(QVariantList output READ output NOTIFY changed)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)

public:
    explicit KeyedTextSessionModel(QObject* parent = nullptr);
    ~KeyedTextSessionModel() override;

    // Opens the session on `feed` (QML items find the engine's keyer by themselves).
    void open(KeyerFeed& feed);

    QString text() const;
    QString pending() const;
    QVariantList output() const;
    bool active() const { return session_ != nullptr; }

    Q_INVOKABLE void clear();
    Q_INVOKABLE void erase();
    // The entry added, or null.
    Q_INVOKABLE QVariant type(const QString& text);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();
    void activeChanged();
    // A keyer event produced `entry`; `text` is the decoded text after it.
    void entryDecoded(const QVariantMap& entry, const QString& text);

private:
    std::unique_ptr<KeyedTextSession> session_;
};

} // namespace ritmora::audio
