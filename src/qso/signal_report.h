#pragma once
// The RST report an operator gives a signal: readability 3 to 5 from how far the signal stands
// over the noise, strength 3 to 9 from how loud it is, tone always 9 (a clean transmitter).
// A weak signal in heavy noise gets 339, a strong one on a quiet band 599.

#include <optional>
#include <string>

namespace ritmora::qso {

// `strengthDb`: the station's level, 0 the loudest, down to about -24. `bandSnrDb`: the
// learner's band noise (signal over noise at full strength), none on a quiet band.
std::string signalReport(double strengthDb, std::optional<double> bandSnrDb);

// "599" as a contest sends it: nines cut to "N".
std::string contestReport(const std::string& report);

} // namespace ritmora::qso
