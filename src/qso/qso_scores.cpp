/*
 * Compares what the learner logged with what the station sent and turns the counts into figures.
 * Every comparison goes through one normalised form, so marking a contact right and scoring it
 * cannot disagree. Contacts add to the tallies one at a time; the shares, pace and error count are
 * worked out from those totals on request.
 */
#include "qso/qso_scores.h"

#include <cctype>
#include <sstream>

namespace ritmora::qso {

namespace {

// Applied to both sides of a comparison. Reading word by word trims the ends and makes inner gaps
// one space. "5nn" becomes "599", "007" becomes "7" and "000" becomes "0"; empty text stays empty.
std::string normalised(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string out;
    for (std::string word; in >> word;) {
        for (char& c : word)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        if (!out.empty())
            out += ' ';
        out += word;
    }
    // A cut report: 5NN is 599.
    if (out.size() == 3 && out[0] >= '1' && out[0] <= '5')
        for (char& c : out)
            if (c == 'N')
                c = '9';
    // A number: without the zeros in front.
    if (!out.empty() && out.find_first_not_of("0123456789") == std::string::npos) {
        const auto first = out.find_first_not_of('0');
        out = first == std::string::npos ? "0" : out.substr(first);
    }
    return out;
}

// The total goes up whatever was copied, so a blank field counts as wrong unless the station's
// value is blank too.
void tally(FieldTally& field, std::string_view copied, std::string_view sent) {
    ++field.total;
    if (sameCopy(copied, sent))
        ++field.right;
}

} // namespace

bool sameCopy(std::string_view copied, std::string_view sent) {
    return normalised(copied) == normalised(sent);
}

bool copiedRight(QsoMode mode, const CopiedFields& copy, const Station& station) {
    if (!sameCopy(copy.call, station.call) || !sameCopy(copy.report, station.reportSent))
        return false;
    if (mode == QsoMode::Contest)
        return sameCopy(copy.exchange, std::to_string(station.serial));
    return sameCopy(copy.name, station.name) && sameCopy(copy.city, station.city);
}

// Fields the mode does not ask for keep their totals, so they never weigh on the accuracy.
void scoreContact(QsoScores& scores, QsoMode mode, const CopiedFields& copy,
                  const Station& station) {
    ++scores.qsos;
    tally(scores.call, copy.call, station.call);
    tally(scores.report, copy.report, station.reportSent);
    if (mode == QsoMode::Contest) {
        tally(scores.exchange, copy.exchange, std::to_string(station.serial));
        return;
    }
    tally(scores.name, copy.name, station.name);
    tally(scores.city, copy.city, station.city);
}

// Pools the counts rather than averaging the fields' shares: 3 of 4 and 1 of 1 give 4 of 5, 0.8.
std::optional<double> QsoScores::copyAccuracy() const {
    const int right = call.right + report.right + name.right + city.right + exchange.right;
    const int total = call.total + report.total + name.total + city.total + exchange.total;
    return FieldTally{right, total}.share();
}

std::optional<double> QsoScores::sendingAccuracy() const {
    return FieldTally{oversRead, oversKeyed}.share();
}

std::optional<double> QsoScores::secondsPerQso() const {
    if (qsos == 0)
        return std::nullopt;
    return seconds / qsos;
}

// Five contacts in 600 seconds give 30 per hour.
std::optional<double> QsoScores::ratePerHour() const {
    if (seconds <= 0)
        return std::nullopt;
    return qsos * 3600.0 / seconds;
}

int QsoScores::errors() const {
    return stationErrors + (call.total - call.right) + (report.total - report.right) +
           (exchange.total - exchange.right);
}

} // namespace ritmora::qso
