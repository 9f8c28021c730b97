/*
 * Plays a text once or repeats it in a loop on one audio engine, and signals when either state
 * changes. The loop is a cycle: loopStep reads the text and plays it, the end of that play reaches
 * loopPlayed, and after the wait loopStep runs again. Each play of the replay or the loop takes a
 * new generation number, and its callback acts only while that number is current. Nothing plays
 * until setEngine has given an engine.
 */
#include "practice/qml/replay_player.h"

#include <cmath>

namespace ritmora::practice {

ReplayPlayer::ReplayPlayer(QObject* parent)
    : QObject(parent) {}

ReplayPlayer::~ReplayPlayer() {
    // Sound another screen started stays.
    if (engine_ && soundStarted_)
        engine_->stop();
}

void ReplayPlayer::setEngine(audio::AudioEngine* engine) {
    if (engine_ == engine)
        return;
    // Must come before the pointer changes: stopAll works through engine_, so afterwards it would
    // reach the new engine and leave the old one sounding.
    stopAll();
    engine_ = engine;
}

void ReplayPlayer::replay(const std::string& text, double wpm) {
    if (!engine_ || text.empty())
        return;
    // A second replay during the first moves the number from, say, 1 to 2, so the end of play 1
    // cannot clear replaying_ while play 2 sounds.
    const int generation = ++replayGeneration_;
    replaying_ = true;
    soundStarted_ = true;
    emit changed();
    QPointer<ReplayPlayer> self(this);
    engine_->playText(text, {}, wpm, [self, generation](const std::optional<std::string>&) {
        if (!self || self->replayGeneration_ != generation)
            return;
        self->replaying_ = false;
        emit self->changed();
    });
}

void ReplayPlayer::stopReplay() {
    if (!replaying_)
        return;
    // Moved on before the engine stops, so a completion that arrives because of the stop is
    // already outdated and changed() is emitted once.
    ++replayGeneration_;
    replaying_ = false;
    if (engine_)
        engine_->stop();
    emit changed();
}

void ReplayPlayer::startLoop(LoopText text, LoopWait wait) {
    if (looping_ || !engine_)
        return;
    // The replay's play is replaced by the loop's first one; its end no longer counts.
    ++replayGeneration_;
    replaying_ = false;
    // Set before changed() goes out: if a listener stops the loop in response, loopStep finds the
    // flag down and plays nothing.
    looping_ = true;
    loopText_ = std::move(text);
    loopWait_ = std::move(wait);
    emit changed();
    loopStep();
}

void ReplayPlayer::loopStep() {
    pause_.reset();
    if (!looping_)
        return;
    const std::string text = loopText_ ? loopText_() : std::string();
    if (text.empty() || !engine_) {
        stopLoop();
        return;
    }
    const int generation = ++loopGeneration_;
    soundStarted_ = true;
    QPointer<ReplayPlayer> self(this);
    engine_->playText(text, {}, std::nullopt,
                      [self, generation](const std::optional<std::string>& error) {
                          if (self && self->loopGeneration_ == generation)
                              self->loopPlayed(error);
                      });
}

void ReplayPlayer::loopPlayed(const std::optional<std::string>& error) {
    if (!looping_)
        return;
    if (error) {
        // No sound can be made this run: repeating would only spin.
        stopLoop();
        return;
    }
    const double wait = loopWait_ ? loopWait_() : 0.0;
    // The wait is rounded to whole milliseconds (1499.6 becomes 1500); with no wait function it is
    // 0.
    pause_ = timers_->after(int(std::lround(wait)), [this] { loopStep(); });
}

void ReplayPlayer::stopLoop() {
    const bool was = looping_;
    looping_ = false;
    pause_.reset();
    ++loopGeneration_;
    if (!was)
        return;
    if (engine_)
        engine_->stop();
    emit changed();
}

void ReplayPlayer::playOnce(const std::string& text) {
    if (!engine_ || text.empty())
        return;
    soundStarted_ = true;
    engine_->playText(text, {}, std::nullopt, [](const std::optional<std::string>&) {});
}

void ReplayPlayer::stopAll() {
    stopLoop();
    stopReplay();
    // Needed even after the two stops above: a playOnce sound raises neither flag, so only
    // soundStarted_ tells of it.
    if (soundStarted_ && engine_)
        engine_->stop();
    soundStarted_ = false;
}

} // namespace ritmora::practice
