/*
 * Climbs from the start speed to the end speed through a chain of callbacks: playStep() plays the
 * call, its completion reaches stepPlayed(), and the wait set there starts the next step or
 * finishes. The run number guards the chain: start(), stop() and finish() each raise it, and a
 * completion or wait that carries an older number does nothing. The range and repetition setters
 * are refused during a run, so its limits stay fixed.
 */
#include "course/personal/speed_ladder_view_model.h"

#include "text/pt_br_numbers.h"

#include <algorithm>
#include <utility>

namespace ritmora::personal {

SpeedLadderViewModel::SpeedLadderViewModel(QObject* parent)
    : QObject(parent) {
    play_ = [this](std::vector<morse::Segment> segments, std::function<void()> done) {
        // Without an engine a step ends at once, so the ladder still climbs, silently, through its
        // pauses.
        if (!audio_) {
            done();
            return;
        }
        audio_->play(std::move(segments), {},
                     [done = std::move(done)](const std::optional<std::string>&) { done(); });
    };
    stopSound_ = [this] {
        if (audio_)
            audio_->stop();
    };
}

SpeedLadderViewModel::~SpeedLadderViewModel() {
    // Leaving the phase stops the ladder like "Parar" does; the completion of the cut sound
    // may still arrive and must find nothing to do.
    ++run_;
    pause_.reset();
    if (sounding_ && stopSound_)
        stopSound_();
}

void SpeedLadderViewModel::setAudio(audio::AudioEngine* audio) {
    if (audio_ == audio)
        return;
    audio_ = audio;
    soundHold_.follow(audio_, active_);
    emit audioChanged();
}

void SpeedLadderViewModel::setCall(const QString& call) {
    if (call_ == call)
        return;
    // playStep() reads call_ afresh for each step, so a run left going would switch to the new
    // text halfway.
    stop();
    call_ = call;
    emit callChanged();
}

void SpeedLadderViewModel::setToneHz(double hz) {
    if (toneHz_ == hz)
        return;
    toneHz_ = hz;
    emit toneHzChanged();
    // hint() quotes the tone and is announced through this signal.
    emit rangeChanged();
}

void SpeedLadderViewModel::setActive(bool active) {
    if (active_ == active)
        return;
    if (!active)
        stop();
    active_ = active;
    soundHold_.follow(audio_, active_);
    emit activeChanged();
}

void SpeedLadderViewModel::setPlayer(PlaySegments play, std::function<void()> stop) {
    play_ = std::move(play);
    stopSound_ = std::move(stop);
}

void SpeedLadderViewModel::setStartWpm(int wpm) {
    if (running_)
        return;
    wpm = std::clamp(wpm, minStart, maxStart);
    if (wpm == start_)
        return;
    start_ = wpm;
    // A start of 25 against an end of 20 lifts the end to 25; a start is at most 30, so the end
    // stays within its 40.
    end_ = std::max(end_, start_);
    emit rangeChanged();
    emit runChanged();
}

void SpeedLadderViewModel::setEndWpm(int wpm) {
    if (running_)
        return;
    wpm = std::clamp(wpm, minEnd, maxEnd);
    if (wpm == end_)
        return;
    end_ = wpm;
    start_ = std::min(start_, end_);
    emit rangeChanged();
    emit runChanged();
}

void SpeedLadderViewModel::setRepetitions(int count) {
    if (running_)
        return;
    count = std::clamp(count, 1, 10);
    if (count == repetitions_)
        return;
    repetitions_ = count;
    emit rangeChanged();
}

QString SpeedLadderViewModel::hint() const {
    return QStringLiteral("Velocidade sobe 1 PPM a cada %1 repetições, com pausa entre elas. Sem "
                          "espaçamento Farnsworth: o ritmo real em cada velocidade. Tom em %2 Hz.")
        .arg(repetitions_)
        .arg(QString::fromStdString(text::formatDecimal(toneHz_, 0, 1)));
}

void SpeedLadderViewModel::start() {
    if (!active_ || running_ || call_.trimmed().isEmpty())
        return;
    ++run_;
    running_ = true;
    speed_ = start_;
    repetition_ = 1;
    emit runChanged();
    playStep();
}

void SpeedLadderViewModel::stop() {
    if (!running_)
        return;
    // Raised before the sound is cut, so a completion that arrives during stopSound_() is already
    // stale.
    ++run_;
    pause_.reset();
    running_ = false;
    if (sounding_ && stopSound_)
        stopSound_();
    sounding_ = false;
    emit runChanged();
}

void SpeedLadderViewModel::playStep() {
    const int run = run_;
    // Set before play_, which may complete at once; set afterwards, it would overwrite the false
    // from stepPlayed().
    sounding_ = true;
    // The sound may end after this view model went away.
    play_(morse::buildSegments(call_.toStdString(), speed_),
          [self = QPointer<SpeedLadderViewModel>(this), run] {
              if (self)
                  self->stepPlayed(run);
          });
}

void SpeedLadderViewModel::stepPlayed(int run) {
    if (run != run_)
        return; // stopped: this run is over
    sounding_ = false;
    const bool lastOfSpeed = repetition_ >= repetitions_;
    // From 5 to 20 PPM with 5 repetitions there are 16 speeds and 80 plays, each speed with four
    // pauses of 1500 ms and one of 2500 ms. The long pause also follows the last play, before
    // finish().
    pause_ = timers_->after(lastOfSpeed ? lastPauseMs : pauseMs, [this, run, lastOfSpeed] {
        if (run != run_)
            return;
        if (lastOfSpeed && speed_ >= end_) {
            finish();
            return;
        }
        if (lastOfSpeed) {
            ++speed_;
            repetition_ = 1;
        } else {
            ++repetition_;
        }
        emit runChanged();
        playStep();
    });
}

// No sound needs cutting here: stepPlayed() cleared sounding_ before the wait that leads to this
// call.
void SpeedLadderViewModel::finish() {
    ++run_;
    running_ = false;
    emit runChanged();
}

} // namespace ritmora::personal
