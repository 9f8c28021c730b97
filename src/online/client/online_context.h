#pragma once
// What every online service of the program works over: the service client, the learner's
// state (whose stores are made anew when the interface starts over, so they are looked up at
// each use), the per-run store, the waits and clocks, the random source, the local time zone
// and whether the window is shown. Built once by the composition root. Interface thread only.

#include "online/client/service_client.h"
#include "online/client/window_visibility.h"
#include "online/local_time.h"
#include "state/learner_state.h"
#include "text/random_source.h"
#include "timing/wait_timers.h"

#include <string>

namespace ritmora::online {

using text::RandomSource;

struct OnlineContext {
    ServiceClient& client;
    state::LearnerState& learner;
    state::KeyValueStore& perRun;
    WindowVisibility& visibility;
    timing::Timers* timers = &timing::realTimers();
    RandomSource random;
    UtcOffsetAt offsetAt;
    std::string version; // without the "v"

    state::LearnerStores& stores() const { return *learner.stores; }
    state::KeyValueStore& persistent() const { return *learner.persistent; }
    Instant now() const {
        return std::chrono::time_point_cast<std::chrono::milliseconds>(timers->wallNow());
    }
};

// The offset of the system's time zone at an instant.
UtcOffsetAt systemUtcOffset();
// Uniform numbers in [0, 1) from the system's generator.
RandomSource systemRandom();

} // namespace ritmora::online
