#pragma once
// The program's background schedules (update checks, the usage ping, the ranking
// synchronisation, the satisfaction survey), kept in one place by the composition root. Each is
// a start operation that hands back its stop operation; the composition starts them all after
// the interface's first frame and stops them, last started first, when the interface goes
// (at a restart, and at the end). Plain C++. Interface thread only.

#include <functional>
#include <vector>

namespace ritmora::app {

class Schedules {
public:
    using Stop = std::function<void()>;
    using Start = std::function<Stop()>;

    Schedules() = default;
    Schedules(const Schedules&) = delete;
    Schedules& operator=(const Schedules&) = delete;
    ~Schedules() { stopAll(); }

    // A schedule to start with the others; one added while they run starts at the next
    // startAll.
    void add(Start start) { starts_.push_back(std::move(start)); }

    // Starts every schedule once; does nothing while they run.
    void startAll();
    // Stops the running schedules in the reverse order of their start; does nothing when none
    // runs.
    void stopAll();

    bool running() const { return running_; }
    std::size_t size() const { return starts_.size(); }

private:
    std::vector<Start> starts_;
    std::vector<Stop> stops_;
    bool running_ = false;
};

} // namespace ritmora::app
