#pragma once
// A screen's text player: plays a text through the engine and shows whether it is playing
// and which character is sounding. When its screen goes away it stops its own sound.
//
// Interface thread only.

#include "audio/facade/audio_engine.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace ritmora::audio {

class TextPlayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::audio::AudioEngine* engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    // The token index of the character sounding now, -1 when none.
    Q_PROPERTY(int mark READ mark NOTIFY markChanged)
    // Whether what it plays from now on goes through the learner's band conditions (copying
    // practice); off, its texts sound clean whatever the conditions.
    Q_PROPERTY(bool throughBand READ throughBand WRITE setThroughBand NOTIFY throughBandChanged)

public:
    explicit TextPlayer(QObject* parent = nullptr);
    ~TextPlayer() override;

    AudioEngine* engine() const { return engine_; }
    void setEngine(AudioEngine* engine);
    bool playing() const { return playing_; }
    int mark() const { return mark_; }
    bool throughBand() const { return throughBand_; }
    void setThroughBand(bool throughBand);

    // At the learner's listening speeds.
    Q_INVOKABLE void play(const QString& text);
    // At `wpm` for both the characters and the spacing.
    Q_INVOKABLE void play(const QString& text, double wpm);
    Q_INVOKABLE void stop();

signals:
    void engineChanged();
    void playingChanged();
    void markChanged();
    void throughBandChanged();

private:
    void start(const QString& text, std::optional<double> wpm);
    void setState(bool playing, int mark);

    QPointer<AudioEngine> engine_;
    bool playing_ = false;
    int mark_ = -1;
    bool throughBand_ = false;
    // Only the latest play may change the state: the completion of a play that a newer
    // one replaced arrives while the newer one is still sounding.
    int generation_ = 0;
};

} // namespace ritmora::audio
