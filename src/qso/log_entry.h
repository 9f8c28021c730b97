#pragma once
// One contact in the learner's log: what the learner copied of the station, with what the
// program knows for certain (the calls, the time, the band and mode).

#include <chrono>
#include <optional>
#include <string>

namespace ritmora::qso {

struct LogEntry {
    std::string call;        // the station worked
    std::string ownCall;     // the learner's
    std::string rstSent;     // the learner's report to the station
    std::string rstReceived; // the station's report, as the learner copied it
    std::string name;        // as copied
    std::string city;        // as copied
    std::chrono::system_clock::time_point utc;
    std::string band = "40m";
    std::string frequencyMhz = "7.030";
    std::string mode = "CW";
    std::optional<int> serialSent;     // contest numbers
    std::optional<int> serialReceived; // as copied

    friend bool operator==(const LogEntry&, const LogEntry&) = default;
};

} // namespace ritmora::qso
