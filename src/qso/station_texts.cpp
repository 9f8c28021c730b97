/*
 * Composes the overs of the simulated stations as plain words, from a station's data and the
 * learner's call. The two report overs share their items and their ending and differ only in the
 * opening, so a change to the shared helpers reaches both. Prosigns stay spelled as words until
 * playableText converts a finished over for playing.
 */
#include "qso/station_texts.h"

#include "qso/signal_report.h"

#include <sstream>
#include <vector>

namespace ritmora::qso {

// The bounds belong to the later greeting: 11 is GM, 12 and 17 are GA, 18 is GE.
std::string_view greeting(int utcHour) {
    if (utcHour < 12)
        return "GM";
    if (utcHour < 18)
        return "GA";
    return "GE";
}

std::string cqText(const Station& station) {
    return "CQ CQ DE " + station.call + " " + station.call + " K";
}

namespace {

// "UR RST 579 579 NAME JOAO JOAO QTH PORTO ALEGRE": every item twice but the city, the way
// operators make sure the other side copies it through the noise.
std::string reportItems(const Station& station) {
    return "UR RST " + station.reportSent + " " + station.reportSent + " NAME " + station.name +
           " " + station.name + " QTH " + station.city;
}

// Begins with a space because reportItems ends without one. The learner's call comes first, as the
// one addressed, and the station's own after DE.
std::string overEnd(const Station& station, std::string_view learnerCall) {
    return " HW? " + std::string(learnerCall) + " DE " + station.call + " KN";
}

} // namespace

std::string reportText(const Station& station, std::string_view learnerCall, int utcHour) {
    return std::string(learnerCall) + " DE " + station.call + " " + std::string(greeting(utcHour)) +
           " TNX FER CALL " + reportItems(station) + overEnd(station, learnerCall);
}

std::string pickedReportText(const Station& station, std::string_view learnerCall) {
    return std::string(learnerCall) + " DE " + station.call + " R TNX FER RPRT " +
           reportItems(station) + overEnd(station, learnerCall);
}

std::string closingText(const Station& station, std::string_view learnerCall) {
    return std::string(learnerCall) + " DE " + station.call + " TNX QSO 73 SK";
}

std::string callerText(const Station& station, bool twice) {
    return twice ? station.call + " " + station.call : station.call;
}

std::string queriedCallText(std::string_view heardCall) {
    return std::string(heardCall) + "?";
}

// Serials are padded to three digits and longer ones left alone: report 599 and serial 7 give "TU
// 5NN 007".
std::string contestExchangeText(const Station& station) {
    std::string serial = std::to_string(station.serial);
    while (serial.size() < 3)
        serial.insert(serial.begin(), '0');
    return "TU " + contestReport(station.reportSent) + " " + serial;
}

// Only whole words are replaced, so a call that ends in KN keeps its letters. Splitting and
// joining also reduces any run of white space to one space.
std::string playableText(std::string_view text) {
    std::istringstream words{std::string(text)};
    std::string word;
    std::string out;
    while (words >> word) {
        // The code table's own keys for the prosigns: KN is "(", AR is "+".
        if (word == "KN")
            word = "(";
        else if (word == "AR")
            word = "+";
        else if (word == "SK")
            word = "<SK>";
        if (!out.empty())
            out += ' ';
        out += word;
    }
    return out;
}

} // namespace ritmora::qso
