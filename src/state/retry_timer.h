#pragma once
// A one-shot timer for the store's retries, on the interface thread. The composition hands
// the store one over Qt's timers; a test passes its own and fires it by hand.

#include <chrono>
#include <functional>

namespace ritmora::state {

class RetryTimer {
public:
    virtual ~RetryTimer() = default;
    // Runs `action` once, `delay` from now, in place of any earlier start that has not run.
    virtual void start(std::chrono::milliseconds delay, std::function<void()> action) = 0;
    // Cancels the start that has not run, if any.
    virtual void stop() = 0;
};

} // namespace ritmora::state
