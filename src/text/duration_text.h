#pragma once
// A length of practice as every screen shows it: "2h 5min", or "45 min" under an hour.

#include <string>

namespace ritmora::text {

// Whole hours and the minutes left, those rounded to the nearest, a half up; 59.5 minutes or
// more into an hour count as the next hour, so 3 599 s read "1h 0min" and never "60 min".
// Hours take the pt-BR grouping ("1.234h 5min"). Not a number or not positive reads "0 min";
// beyond `longestShownSeconds` (285 million years, whatever a damaged record holds) the
// duration is shown as that one, so the hours always fit a whole number.
std::string formatDuration(double seconds);
inline constexpr double longestShownSeconds = 9.0e15;

} // namespace ritmora::text
