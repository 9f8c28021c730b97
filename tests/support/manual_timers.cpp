/*
 * Keeps started waits in a map and runs them against a clock that moves only in advance(), with
 * each handle's destructor cancelling its wait.
 */
#include "manual_timers.h"

namespace ritmora::testing {

class ManualTimers::ManualWait final : public timing::Wait {
public:
    ManualWait(ManualTimers& timers, std::uint64_t id)
        : timers_(&timers)
        , alive_(timers.alive_)
        , id_(id) {}
    ~ManualWait() override {
        // The shared flag is read first because timers_ dangles once the timers are gone.
        if (*alive_)
            timers_->due_.erase(id_);
    }

private:
    ManualTimers* timers_;
    std::shared_ptr<bool> alive_;
    std::uint64_t id_;
};

std::unique_ptr<timing::Wait> ManualTimers::after(int ms, std::function<void()> action) {
    const std::uint64_t id = nextId_++;
    due_.emplace(id, Entry{nowMs_ + (ms < 0 ? 0 : ms), std::move(action)});
    return std::make_unique<ManualWait>(*this, id);
}

void ManualTimers::advance(double ms) {
    const double until = nowMs_ + ms;
    for (;;) {
        // The earliest due wait, the first started among equals.
        auto first = due_.end();
        for (auto it = due_.begin(); it != due_.end(); ++it)
            if (it->second.at <= until && (first == due_.end() || it->second.at < first->second.at))
                first = it;
        if (first == due_.end())
            break;
        // A wait started by the action counts from this due time: 100 ms started at 350 falls due
        // at 450, even when advancing to 949.
        nowMs_ = first->second.at;
        // Moved out and erased before the call, as the action may itself add or erase entries.
        std::function<void()> action = std::move(first->second.action);
        due_.erase(first);
        action();
    }
    nowMs_ = until;
}

} // namespace ritmora::testing
