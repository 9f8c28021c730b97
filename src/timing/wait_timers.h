#pragma once
// The waits and clocks a view model runs on: "play the item 350 ms after the card shows",
// "the next block 1800 ms after this one completes", "seconds since the drill opened". A view
// model takes a `Timers&` (the real ones by default) so that its tests can run the waits
// themselves, without waiting. Interface thread only.

#include <chrono>
#include <functional>
#include <memory>

namespace ritmora::timing {

// One pending wait. Dropping it cancels the wait; a wait that has run may be dropped too.
class Wait {
public:
    virtual ~Wait() = default;
};

class Timers {
public:
    virtual ~Timers() = default;

    // Runs `action` once, `ms` milliseconds from now, unless the returned wait is dropped
    // first. Keep the wait in the owner, so that the owner going away cancels it.
    [[nodiscard]] virtual std::unique_ptr<Wait> after(int ms, std::function<void()> action) = 0;

    // Milliseconds of a monotonic clock: for durations.
    virtual double nowMs() const = 0;

    // The wall clock: for the dates records keep.
    virtual std::chrono::system_clock::time_point wallNow() const = 0;
};

// Qt's timers, the steady clock and the system clock.
Timers& realTimers();

} // namespace ritmora::timing
