#pragma once
// One simulated station on the band: who it is and how it sounds.

#include <string>

namespace ritmora::qso {

struct Station {
    std::string call;
    std::string name; // upper case, no accents
    std::string city; // upper case, no accents
    bool foreign = false;
    double pitchHz = 600;
    double wpm = 20;        // its sending speed
    double strengthDb = 0;  // 0 the loudest
    std::string heardAs;    // the report its signal deserves where the learner is
    std::string reportSent; // the report it gives the learner
    int serial = 0;         // its contest number

    friend bool operator==(const Station&, const Station&) = default;
};

} // namespace ritmora::qso
