#include "qso/qml/on_air_player.h"

#include "morse/segments.h"
#include "qso/station_texts.h"

#include <algorithm>

namespace ritmora::qso {

OnAirPlayer::~OnAirPlayer() {
    *alive_ = false;
    stop();
}

void OnAirPlayer::setEngine(audio::AudioEngine* engine) {
    if (engine == engine_)
        return;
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
    // One after the other, in the order they start: each over its own speed.
    std::vector<StationOver> ordered = overs;
    std::stable_sort(
        ordered.begin(), ordered.end(),
        [](const StationOver& a, const StationOver& b) { return a.delayMs < b.delayMs; });
    std::vector<morse::Segment> segments;
    int previousDelay = 0;
    for (const StationOver& over : ordered) {
        segments.push_back({std::max(0, over.delayMs - previousDelay) / 1000.0, false, {}});
        previousDelay = over.delayMs;
        const std::vector<morse::Segment> own = morse::buildSegments(
            playableText(over.text), over.station.wpm, std::min(effectiveWpm, over.station.wpm));
        for (morse::Segment segment : own) {
            segment.mark.reset();
            segments.push_back(segment);
        }
    }
    playing_ = true;
    const int generation = ++generation_;
    playId_ = engine_->play(
        std::move(segments), {},
        [this, alive = alive_, generation,
         done = std::move(done)](const std::optional<std::string>&) {
            if (!*alive || generation != generation_)
                return;
            playing_ = false;
            if (done)
                done();
        },
        audio::PlayRoute::ThroughBand);
}

void OnAirPlayer::stop() {
    if (!playing_)
        return;
    ++generation_;
    playing_ = false;
    if (engine_)
        engine_->stop();
}

} // namespace ritmora::qso
