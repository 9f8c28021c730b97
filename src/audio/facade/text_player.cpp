/*
 * Turns the engine's mark and completion callbacks into the playing and mark properties. Both play
 * overloads go through start, which numbers each play, and the callbacks report back through
 * setState. Stopping sets no state here; that follows when the completion arrives.
 */
#include "audio/facade/text_player.h"

#include "audio/facade/audio_engine.h"

namespace ritmora::audio {

TextPlayer::TextPlayer(QObject* parent)
    : QObject(parent) {}

TextPlayer::~TextPlayer() {
    // The screen that owns this player is closing: its sound must not outlive it. A player
    // that is not playing leaves alone whatever another screen plays.
    if (playing_ && engine_)
        engine_->stop();
}

void TextPlayer::setEngine(AudioEngine* engine) {
    if (engine_ == engine)
        return;
    engine_ = engine;
    emit engineChanged();
}

void TextPlayer::setThroughBand(bool throughBand) {
    if (throughBand_ == throughBand)
        return;
    throughBand_ = throughBand;
    emit throughBandChanged();
}

void TextPlayer::play(const QString& text) {
    start(text, std::nullopt);
}

void TextPlayer::play(const QString& text, double wpm) {
    start(text, wpm);
}

void TextPlayer::stop() {
    if (engine_)
        engine_->stop();
}

void TextPlayer::start(const QString& text, std::optional<double> wpm) {
    if (!engine_)
        return;
    // When play 2 replaces play 1, the late completion of 1 still carries generation 1, so it
    // leaves playing true.
    const int generation = ++generation_;
    setState(true, -1);
    // The callbacks can run after this call returns; the guarded pointer turns null if the player
    // is destroyed first.
    QPointer<TextPlayer> self(this);
    engine_->playText(
        text.toStdString(),
        [self, generation](int index) {
            if (self && self->generation_ == generation)
                self->setState(true, index);
        },
        wpm,
        [self, generation](const std::optional<std::string>&) {
            if (self && self->generation_ == generation)
                self->setState(false, -1);
        },
        throughBand_ ? PlayRoute::ThroughBand : PlayRoute::Clean);
}

void TextPlayer::setState(bool playing, int mark) {
    // Both fields are written before either signal, so a slot that reads the two properties sees a
    // matching pair.
    const bool playingChanges = playing != playing_;
    const bool markChanges = mark != mark_;
    playing_ = playing;
    mark_ = mark;
    if (playingChanges)
        emit playingChanged();
    if (markChanges)
        emit markChanged();
}

} // namespace ritmora::audio
