/*
 * Converts a set of station overs into engine input and reports back once when they have sounded.
 * A new play stops the former one, and the generation counter separates the current completion
 * from stale ones. The shared alive_ flag outlives the player inside the callback, which lets a
 * late completion see that the player is gone.
 */
#include "qso/qml/on_air_player.h"

#include "morse/segments.h"
#include "qso/station_texts.h"

#include <algorithm>
#include <cmath>

namespace ritmora::qso {

OnAirPlayer::~OnAirPlayer() {
    *alive_ = false;
    stop();
}

void OnAirPlayer::setEngine(audio::AudioEngine* engine) {
    if (engine == engine_)
        return;
    // The stop has to reach the old engine, so it comes before the pointer changes.
    stop();
    engine_ = engine;
}

void OnAirPlayer::play(const std::vector<StationOver>& overs, double effectiveWpm,
                       std::function<void()> done) {
    stop();
    if (!engine_ || overs.empty()) {
        if (done)
            done();
        return;
    }
    // The output's rate once it runs; before, the rate it is about to open at.
    const double rate = engine_->output() ? engine_->output()->sampleRate() : 48000.0;
    std::vector<audio::StationPlay> stations;
    stations.reserve(overs.size());
    for (const StationOver& over : overs) {
        audio::StationPlay station;
        // The smaller value keeps the spacing speed from exceeding the station's own: 25 asked of
        // an 18 wpm station gives 18.
        station.segments = morse::buildSegments(playableText(over.text), over.station.wpm,
                                                std::min(effectiveWpm, over.station.wpm));
        station.pitchHz = over.station.pitchHz;
        // Decibels to linear amplitude: 0 dB gives 1, -20 dB gives 0.1.
        station.amplitude = std::pow(10.0, over.station.strengthDb / 20);
        // Milliseconds to samples: 500 ms at 48000 gives 24000. A negative delay becomes 0 before
        // the unsigned cast.
        station.startOffsetSamples = std::uint64_t(std::max(0, over.delayMs) * rate / 1000);
        stations.push_back(std::move(station));
    }
    playing_ = true;
    const int generation = ++generation_;
    engine_->playStations(std::move(stations),
                          [this, alive = alive_, generation,
                           done = std::move(done)](const std::optional<std::string>&) {
                              // alive is tested first, because generation_ belongs to the player
                              // and can't be read once it is gone.
                              if (!*alive || generation != generation_)
                                  return;
                              // Cleared before done runs, so the callback sees an idle player and
                              // may start another play.
                              playing_ = false;
                              if (done)
                                  done();
                          });
}

void OnAirPlayer::stop() {
    if (!playing_)
        return;
    // Raised before the engine is stopped, so a completion fired during that call is already
    // stale.
    ++generation_;
    playing_ = false;
    if (engine_)
        engine_->stop();
}

} // namespace ritmora::qso
