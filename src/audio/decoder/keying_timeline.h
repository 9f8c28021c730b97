#pragma once
// The last 15 seconds of tone on/off intervals and of the characters decoded from the keyer,
// for the moving keying tape. One instance for the whole interface, fed with every engine
// message on the interface thread; times are milliseconds of a monotonic clock, fractions
// included (the times of the samples the messages belong to).

#include "audio/decoder/keyed_text_decoder.h"
#include "audio/keyer_event.h"

#include <deque>
#include <optional>
#include <string>

namespace ritmora::audio {

struct ToneInterval {
    double start = 0;
    std::optional<double> end; // none while the tone is still sounding
    bool keyed = false;        // the learner keyed it (the keyer sounded it), not playback

    friend bool operator==(const ToneInterval&, const ToneInterval&) = default;
};

struct TimelineLabel {
    double t = 0;
    std::string ch; // without angle brackets: the error sign is "HH"

    friend bool operator==(const TimelineLabel&, const TimelineLabel&) = default;
};

class KeyingTimeline {
public:
    static constexpr double windowMs = 15000;
    static constexpr std::size_t decoderLimit = 100;

    // A "tone" message at `nowMs`: opens (keyed or played) or closes an interval, then drops
    // what is older than the window.
    void tone(bool on, double nowMs, bool keyed = false);
    // A "keyer" message at `nowMs`: labels each character it completes. The timeline's own
    // decoder is cleared once it holds more than 100 entries and nothing is pending.
    void keyer(const KeyerEvent& event, double nowMs);

    const std::deque<ToneInterval>& tones() const { return tones_; }
    const std::deque<TimelineLabel>& labels() const { return labels_; }
    const KeyedTextDecoder& timelineDecoder() const { return decoder_; }

private:
    std::deque<ToneInterval> tones_;
    std::deque<TimelineLabel> labels_;
    KeyedTextDecoder decoder_;
};

} // namespace ritmora::audio
