#pragma once
// One simulated station among those heard at once (a caller, a pileup): what it sends, on
// which pitch, how strong, and when it starts. Every station sounds through the band
// conditions the learner set, with its own fading.

#include "morse/segments.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ritmora::audio {

// At most this many stations sound at once; the processor keeps their state in place.
inline constexpr std::size_t maxStations = 8;

struct StationPlay {
    // Its own speed and spacing are in the segments; marks in them are not reported.
    std::vector<morse::Segment> segments;
    double pitchHz = 600;
    // The station's strength as a share of the learner's tone level (0 to 1): the noise and
    // the second station keep their levels, so a weaker station sits lower in the noise.
    double amplitude = 1;
    // Samples of silence before its first segment, counted from the start of the play.
    std::uint64_t startOffsetSamples = 0;
};

} // namespace ritmora::audio
