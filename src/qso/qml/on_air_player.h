#pragma once
// The stations' overs as sound: every station of a step at once, each on its own pitch, speed
// and strength and from its own moment, through the learner's band conditions. Interface
// thread only; the engine mixes the stations on the audio thread.

#include "audio/facade/audio_engine.h"
#include "audio/station_play.h"
#include "qso/qso_flow.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace ritmora::qso {

class OnAirPlayer {
public:
    OnAirPlayer() = default;
    ~OnAirPlayer();
    OnAirPlayer(const OnAirPlayer&) = delete;
    OnAirPlayer& operator=(const OnAirPlayer&) = delete;

    void setEngine(audio::AudioEngine* engine);
    audio::AudioEngine* engine() const { return engine_; }
    bool playing() const { return playing_; }

    // `done` runs once when every over has sounded (at once when there is nothing to play or
    // no engine), never after `stop`. `effectiveWpm` spaces the characters of every station.
    void play(const std::vector<StationOver>& overs, double effectiveWpm,
              std::function<void()> done);
    void stop();

private:
    QPointer<audio::AudioEngine> engine_;
    bool playing_ = false;
    // Only the latest play's end counts: a stopped play completes later, perhaps after this
    // player has gone.
    int generation_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace ritmora::qso
