#pragma once
// The monotonic clock the interface keeps its times in: the keying tape, and the times the
// engine gives the processor's sample stamps. Interface thread.

#include <chrono>

namespace ritmora::audio {

// Milliseconds of std::chrono::steady_clock.
inline double interfaceMilliseconds() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace ritmora::audio
