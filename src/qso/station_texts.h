#pragma once
// What the simulated stations send, in the usual CW form of a first contact: a CQ, the answer
// with report, name and city, the closing, the requests for a repeat and the contest exchange.
// Written as words; `playableText` turns the prosigns among them into the code's own.

#include "qso/station.h"

#include <string>
#include <string_view>

namespace ritmora::qso {

// "GM", "GA" or "GE" for the UTC hour.
std::string_view greeting(int utcHour);

// "CQ CQ DE PY3XYZ PY3XYZ K"
std::string cqText(const Station& station);
// "PY2ABC DE PY3XYZ GM TNX FER CALL UR RST 579 579 NAME JOAO JOAO QTH PORTO ALEGRE HW?
// PY2ABC DE PY3XYZ KN": the answer to the learner's call.
std::string reportText(const Station& station, std::string_view learnerCall, int utcHour);
// "PY2ABC DE PY3XYZ R TNX FER RPRT UR RST 579 579 NAME ... KN": the answer to the learner's
// report when the learner called CQ and picked this station.
std::string pickedReportText(const Station& station, std::string_view learnerCall);
// "PY2ABC DE PY3XYZ TNX QSO 73 SK"
std::string closingText(const Station& station, std::string_view learnerCall);
// A pileup caller: its call, twice for some.
std::string callerText(const Station& station, bool twice);
// What a station heard of a call it could not place: "PY2ABX?".
std::string queriedCallText(std::string_view heardCall);
inline std::string agnText() {
    return "AGN?";
}
// The contest exchange of a station picked in a contest: "TU 5NN 123".
std::string contestExchangeText(const Station& station);

// The text as the engine plays it: KN, SK and AR as one prosign each, the rest as it is.
std::string playableText(std::string_view text);

} // namespace ritmora::qso
