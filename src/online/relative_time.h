#pragma once
// How long ago something happened, in the words of the dashboard: "agora", "há 5 min",
// "há 3 h", "ontem", "há 4 dias".

#include "online/local_time.h"

#include <string>
#include <string_view>

namespace ritmora::online {

// Each step rounds the rounded value of the step before it, so 90 minutes read "há 2 h" and
// 36 hours "há 2 dias". A time in the future reads "agora".
std::string relativeTime(Instant time, Instant now);

// The same from an ISO time text; "–" when the text is not a time.
std::string relativeTime(std::string_view isoTime, Instant now);

} // namespace ritmora::online
