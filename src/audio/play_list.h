#pragma once
// A segment list on its way to the processor. The interface thread allocates it, the audio
// thread only reads it while playing, and the interface thread frees it once the play is
// done (after which the processor never touches it again).

#include "audio/station_play.h"
#include "morse/segments.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace ritmora::audio {

struct PlayList {
    int id = 0;
    std::vector<morse::Segment> segments;
    // Whether the text goes through the band conditions (when they are on): copying
    // practice asks for it; every other play stays clean whatever the conditions.
    bool throughBand = false;
    // Stations heard at once instead of `segments` (at most `maxStations`; the rest are not
    // played). They always take the band path, and the play is done when the last one is.
    std::vector<StationPlay> stations{};

    // The one part the audio thread writes: when the queue to the interface is full as the
    // play ends, the processor leaves its "done" here instead, so that it is never lost.
    // `doneSample` is written first; storing `doneLeft` (release) is the processor's last
    // touch of the list.
    mutable std::uint64_t doneSample = 0;
    mutable std::atomic<bool> doneLeft{false};
};

} // namespace ritmora::audio
