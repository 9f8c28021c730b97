#pragma once
// The usage ping: tells the service that this installation is alive, with its callsign,
// version and system. Best effort: the reply and any failure are ignored, and nothing is
// retried but by the next ping. Interface thread only.

#include "online/client/online_context.h"

#include <functional>

namespace ritmora::online {

inline constexpr int pingIntervalMs = 60000;

// One ping, when the learner has finished the welcome and shares usage.
void sendPing(const OnlineContext& context);

// A ping now, one every minute while the window is shown, one each time it comes back into
// view and one whenever the callsign changes. Returns the stop operation.
std::function<void()> startUsagePing(const OnlineContext& context);

} // namespace ritmora::online
