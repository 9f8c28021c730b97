#pragma once
// Makes the stations of a session: a call by the prefix rules, a first name and a city (of the
// call's region for a Brazilian station), a pitch, speed and strength of its own and the
// reports that go with the band. The same seed and conditions give the same stations.

#include "qso/call_signs.h"
#include "qso/seeded_random.h"
#include "qso/station.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ritmora::qso {

struct BandSetting {
    double pitchHz = 600;        // the learner's tone: stations spread around it
    double wpm = 20;             // the learner's listening speed
    std::optional<double> snrDb; // the band noise, none on a quiet band
    double foreignShare = 0.2;   // how many of the stations are from abroad
};

class StationGenerator {
public:
    StationGenerator(std::uint64_t seed, BandSetting band);

    // A station unlike any other of this generator so far (its call is new).
    Station next();
    // `count` stations at once (1 to 8), each on a pitch of its own.
    std::vector<Station> pileup(int count);

private:
    // A Brazilian call of the current region, or one of the foreign prefix.
    std::string nextCall(const ForeignPrefix* foreign);

    SeededRandom random_;
    BandSetting band_;
    std::set<std::string> used_;
    int region_ = 1;
};

} // namespace ritmora::qso
