#pragma once
// A segment list on its way to the processor. The interface thread allocates it, the audio
// thread only reads it while playing, and the interface thread frees it once the processor
// has reported "done" for its id (after which the processor never touches it again).

#include "morse/segments.h"

#include <vector>

namespace ritmora::audio {

struct PlayList {
    int id = 0;
    std::vector<morse::Segment> segments;
};

} // namespace ritmora::audio
