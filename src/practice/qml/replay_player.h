#pragma once
// What free practice plays back of what was sent: "Ouvir o que enviei" once at the keyer speed,
// the loop that repeats the text with a pause after each repetition, and single characters and
// words at the listening speeds. Each play's end acts only when it is the newest of its kind;
// stopping ends the sound at once. The sound it started never outlives it. Interface thread
// only.

#include "audio/facade/audio_engine.h"
#include "timing/wait_timers.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ritmora::practice {

class ReplayPlayer : public QObject {
    Q_OBJECT

public:
    // The loop's text, read again at every repetition (so that what was keyed meanwhile joins
    // in; empty ends the loop), and the wait after each repetition, in milliseconds.
    using LoopText = std::function<std::string()>;
    using LoopWait = std::function<double()>;

    explicit ReplayPlayer(QObject* parent = nullptr);
    ~ReplayPlayer() override;

    void setEngine(audio::AudioEngine* engine);
    audio::AudioEngine* engine() const { return engine_; }
    void setTimers(timing::Timers& timers) { timers_ = &timers; }

    bool replaying() const { return replaying_; }
    bool looping() const { return looping_; }

    // Plays `text` once at `wpm` for both the characters and the spacing.
    void replay(const std::string& text, double wpm);
    void stopReplay();
    // Starts the loop; a replay gives way to it.
    void startLoop(LoopText text, LoopWait wait);
    void stopLoop();
    // A character or a word at the listening speeds, with nothing to follow its end.
    void playOnce(const std::string& text);
    // The loop, the replay and any sound this player started end at once.
    void stopAll();

signals:
    // replaying or looping changed.
    void changed();

private:
    void loopStep();
    void loopPlayed(const std::optional<std::string>& error);

    QPointer<audio::AudioEngine> engine_;
    timing::Timers* timers_ = &timing::realTimers();
    bool replaying_ = false;
    int replayGeneration_ = 0;
    bool looping_ = false;
    int loopGeneration_ = 0;
    LoopText loopText_;
    LoopWait loopWait_;
    std::unique_ptr<timing::Wait> pause_;
    bool soundStarted_ = false; // some sound of this player may still sound
};

} // namespace ritmora::practice
