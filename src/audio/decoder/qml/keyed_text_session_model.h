#pragma once
// `KeyedTextSession` for screens: decodes what the learner keys on `engine` for as long as the
// item exists (the keyer is reset when the engine is given), and offers the decoded text and
// entries. Interface thread only.

#include "audio/decoder/keyed_text_session.h"
#include "audio/decoder/qml/decoded_entry_row.h"
#include "audio/decoder/qml/engine_keyer_feed.h"
#include "audio/facade/audio_engine.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace ritmora::audio {

class KeyedTextSessionModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(KeyedTextSession)
    Q_PROPERTY(ritmora::audio::AudioEngine* engine READ engine WRITE setEngine NOTIFY engineChanged
                   REQUIRED)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString pending READ pending NOTIFY changed)
    Q_PROPERTY(QList<ritmora::audio::DecodedEntryRow> output READ output NOTIFY changed)
    Q_PROPERTY(bool active READ active NOTIFY engineChanged)

public:
    explicit KeyedTextSessionModel(QObject* parent = nullptr);
    ~KeyedTextSessionModel() override;

    AudioEngine* engine() const { return engine_; }
    // Opens a fresh session on the engine's keyer; none closes it.
    void setEngine(AudioEngine* engine);

    QString text() const;
    QString pending() const;
    QList<DecodedEntryRow> output() const;
    bool active() const { return session_ != nullptr; }

    Q_INVOKABLE void clear();
    Q_INVOKABLE void erase();
    // Adds the typed character (or word space); false when it is not in the code table.
    Q_INVOKABLE bool type(const QString& text);

signals:
    void engineChanged();
    void changed();
    // A keyer event produced `entry`; `text` is the decoded text after it.
    void entryDecoded(const ritmora::audio::DecodedEntryRow& entry, const QString& text);

private:
    QPointer<AudioEngine> engine_;
    std::unique_ptr<EngineKeyerFeed> feed_;
    std::unique_ptr<KeyedTextSession> session_;
};

} // namespace ritmora::audio
