#pragma once
// Timers a test runs by hand: `advance(ms)` moves the clocks on and runs, in the order of
// their due times, the waits that come due, including waits those actions start.
//
//     testing::ManualTimers timers;
//     vm.setTimers(timers);
//     vm.answer(0);
//     timers.advance(899);   // nothing yet
//     timers.advance(1);     // the next item comes

#include "timing/wait_timers.h"

#include <cstdint>
#include <map>
#include <memory>

namespace ritmora::testing {

class ManualTimers final : public timing::Timers {
public:
    ManualTimers() = default;
    ManualTimers(const ManualTimers&) = delete;
    ManualTimers& operator=(const ManualTimers&) = delete;
    // Waits still held elsewhere become harmless.
    ~ManualTimers() override { *alive_ = false; }

    std::unique_ptr<timing::Wait> after(int ms, std::function<void()> action) override;
    double nowMs() const override { return nowMs_; }
    std::chrono::system_clock::time_point wallNow() const override {
        return wallStart_ + std::chrono::milliseconds(std::int64_t(nowMs_));
    }

    void advance(double ms);
    // Waits started and neither run nor dropped.
    int pending() const { return int(due_.size()); }
    // The wall clock at monotonic time 0.
    void setWallStart(std::chrono::system_clock::time_point start) { wallStart_ = start; }

private:
    struct Entry {
        double at;
        std::function<void()> action;
    };
    class ManualWait;

    double nowMs_ = 0;
    std::chrono::system_clock::time_point wallStart_{};
    std::uint64_t nextId_ = 0;
    std::map<std::uint64_t, Entry> due_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace ritmora::testing
