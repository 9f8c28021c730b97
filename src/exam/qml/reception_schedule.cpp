/*
 * Plays one passage at each speed of examSpeeds in turn, with a timed pause between playings.
 * start() opens a run and calls play(); the engine's completion leads to finished(), which either
 * ends the run or sets the wait that calls play() for the next index.
 */
#include "exam/qml/reception_schedule.h"

#include "exam/exam_format.h"
#include "morse/segments.h"
#include "morse/tokens.h"

namespace ritmora::exam {

ReceptionSchedule::ReceptionSchedule(std::function<void()> changed)
    : changed_(std::move(changed)) {}

ReceptionSchedule::~ReceptionSchedule() {
    stop();
}

void ReceptionSchedule::setEngine(audio::AudioEngine* engine) {
    if (engine_ == engine)
        return;
    stop();
    engine_ = engine;
}

void ReceptionSchedule::start(const std::string& passage) {
    if (phase_ != Phase::Ready)
        return;
    passage_ = passage;
    tokenCount_ = int(morse::tokenize(passage_).size());
    run_ = std::make_shared<int>(0);
    play(0);
}

void ReceptionSchedule::play(int index) {
    pause_.reset();
    passIndex_ = index;
    phase_ = Phase::Playing;
    markIndex_ = -1;
    changed_();
    if (!engine_)
        return;
    const int speed = examSpeeds[std::size_t(index)];
    const std::weak_ptr<int> run = run_;
    engine_->play(
        morse::buildSegments(passage_, speed, speed),
        [this, run](int mark) {
            if (run.expired())
                return;
            markIndex_ = mark;
            changed_();
        },
        [this, run, index](const std::optional<std::string>&) {
            if (!run.expired())
                finished(index);
        });
}

// With three speeds, index 0 gives 1 < 3, so a pause follows and then play(1); index 2 gives 3 >=
// 3 and the run is done.
void ReceptionSchedule::finished(int index) {
    if (index + 1 >= int(examSpeeds.size())) {
        phase_ = Phase::Done;
        run_.reset();
        changed_();
        return;
    }
    phase_ = Phase::Pause;
    changed_();
    pause_ = timers_->after(pauseMs, [this, index] { play(index + 1); });
}

void ReceptionSchedule::stop() {
    pause_.reset();
    if (!run_)
        return;
    run_.reset();
    if (engine_ && phase_ == Phase::Playing)
        engine_->stop();
}

void ReceptionSchedule::reset() {
    // Has to come before the phase changes: stop() silences the engine only while phase_ is still
    // Playing.
    stop();
    phase_ = Phase::Ready;
    passIndex_ = -1;
    markIndex_ = -1;
    changed_();
}

} // namespace ritmora::exam
