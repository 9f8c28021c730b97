#pragma once
// The figures of a session: contacts completed, how well each field of the log was copied,
// how well the learner's overs were read at the other end, time per contact and, in a
// contest, the rate and the errors.

#include "qso/qso_mode.h"
#include "qso/station.h"

#include <optional>
#include <string>

namespace ritmora::qso {

// What the learner wrote in the log form for one contact.
struct CopiedFields {
    std::string call;
    std::string report;
    std::string name;
    std::string city;
    std::string exchange; // the contest number
};

struct FieldTally {
    int right = 0;
    int total = 0;
    // 0 to 1; none before the first contact.
    std::optional<double> share() const {
        return total > 0 ? std::optional<double>(double(right) / total) : std::nullopt;
    }
};

struct QsoScores {
    int qsos = 0;
    FieldTally call;
    FieldTally report;
    FieldTally name;
    FieldTally city;
    FieldTally exchange;
    int oversKeyed = 0;
    int oversRead = 0;
    int stationErrors = 0; // requests for a repeat, corrections
    double seconds = 0;    // on the air so far

    // Every copied field together.
    std::optional<double> copyAccuracy() const;
    std::optional<double> sendingAccuracy() const;
    std::optional<double> secondsPerQso() const;
    // Contacts per hour at the pace so far.
    std::optional<double> ratePerHour() const;
    // Errors of a contest: the stations' requests and every field copied wrong.
    int errors() const;
};

// The copy is right when it is what the station sent, ignoring case and extra spaces; a report
// keyed as "5NN" is "599", a number with zeros in front is the number.
bool sameCopy(std::string_view copied, std::string_view sent);

// Whether every field the mode asks for was copied right.
bool copiedRight(QsoMode mode, const CopiedFields& copy, const Station& station);

// Adds one completed contact: the fields the mode asks for, compared with the station's.
void scoreContact(QsoScores& scores, QsoMode mode, const CopiedFields& copy,
                  const Station& station);

} // namespace ritmora::qso
