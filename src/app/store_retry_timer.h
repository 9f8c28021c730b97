#pragma once
// The database store's retry timer over the interface's timers: a pending change is tried
// again on the interface thread, between events, never by waiting. Interface thread only.

#include "state/retry_timer.h"
#include "timing/wait_timers.h"

#include <memory>

namespace ritmora::app {

class StoreRetryTimer final : public state::RetryTimer {
public:
    explicit StoreRetryTimer(timing::Timers& timers)
        : timers_(timers) {}

    void start(std::chrono::milliseconds delay, std::function<void()> action) override {
        wait_ = timers_.after(static_cast<int>(delay.count()), std::move(action));
    }
    void stop() override { wait_.reset(); }

private:
    timing::Timers& timers_;
    std::unique_ptr<timing::Wait> wait_;
};

} // namespace ritmora::app
