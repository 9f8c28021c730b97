#include "app/schedules.h"

namespace ritmora::app {

void Schedules::startAll() {
    if (running_)
        return;
    running_ = true;
    for (const Start& start : starts_)
        if (start)
            stops_.push_back(start());
}

void Schedules::stopAll() {
    if (!running_)
        return;
    running_ = false;
    // Taken out first, so a stop that asks for another stopAll finds nothing to do.
    std::vector<Stop> stops = std::move(stops_);
    stops_.clear();
    for (auto stop = stops.rbegin(); stop != stops.rend(); ++stop)
        if (*stop)
            (*stop)();
}

} // namespace ritmora::app
