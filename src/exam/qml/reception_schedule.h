#pragma once
// The copying part's three playings: the passage at 15, 10 and 5 wpm (`examSpeeds`, character
// speed and spacing alike), one after the other with a 5-second pause between, which cannot be
// paused. The sound goes through the engine, the pauses through the timers; the owner is told
// after every change (a playing starting, a mark, a pause, the end).
//
// Stopping cancels the run for good: the pending pause is dropped, the sound stops at once, and
// a late mark or completion of the stopped run is ignored. Interface thread only.

#include "audio/facade/audio_engine.h"
#include "timing/wait_timers.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <string>

namespace ritmora::exam {

class ReceptionSchedule {
public:
    enum class Phase { Ready, Playing, Pause, Done };
    static constexpr int pauseMs = 5000;

    explicit ReceptionSchedule(std::function<void()> changed);
    ~ReceptionSchedule();
    ReceptionSchedule(const ReceptionSchedule&) = delete;
    ReceptionSchedule& operator=(const ReceptionSchedule&) = delete;

    void setTimers(timing::Timers& timers) { timers_ = &timers; }
    // Stops a run of the engine given before.
    void setEngine(audio::AudioEngine* engine);

    // Only from `Ready`: the first playing of `passage` starts now.
    void start(const std::string& passage);
    // Cancels the run; the phase and the rows stay where they were.
    void stop();
    // Stops, then back to `Ready` before the first playing.
    void reset();

    Phase phase() const { return phase_; }
    // The playing under way or last done, -1 before the first.
    int passIndex() const { return passIndex_; }
    // The token sounding in the current playing, -1 before its first.
    int markIndex() const { return markIndex_; }
    // The passage's tokens: what a playing's progress is counted in.
    int tokenCount() const { return tokenCount_; }
    // A pause is pending.
    bool waiting() const { return pause_ != nullptr; }

private:
    void play(int index);
    void finished(int index);

    std::function<void()> changed_;
    timing::Timers* timers_ = &timing::realTimers();
    QPointer<audio::AudioEngine> engine_;
    std::string passage_;
    Phase phase_ = Phase::Ready;
    int passIndex_ = -1;
    int markIndex_ = -1;
    int tokenCount_ = 0;
    // The run under way: the engine's callbacks hold it weakly, so stopping (dropping it)
    // silences whatever of the run still comes back.
    std::shared_ptr<int> run_;
    std::unique_ptr<timing::Wait> pause_;
};

} // namespace ritmora::exam
