/*
 * Builds the text of an ADIF log and a name for its file. adifText writes the header fields, then
 * one run of fields per contact in log order, all through field, which filters the value, skips it
 * when nothing remains and prefixes its length. Times go through utcParts, so the header, the
 * records and the file name all use UTC. No state is kept between calls.
 */
#include "qso/adif_writer.h"

#include <cstdio>
#include <ctime>

namespace ritmora::qso {

namespace {

struct UtcParts {
    std::string date; // YYYYMMDD
    std::string time; // HHMMSS
};

UtcParts utcParts(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char date[40];
    char time[40];
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted. Three ints of at most 11
    // characters plus the terminator fit in 40.
    std::snprintf(date, sizeof date, "%04d%02d%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday);
    std::snprintf(time, sizeof time, "%02d%02d%02d", utc.tm_hour, utc.tm_min, utc.tm_sec);
    return {date, time};
}

// ADIF fields hold ASCII only (the "String" type): anything else, and the brackets that
// would open a tag, are dropped.
std::string asciiValue(std::string_view value) {
    std::string out;
    for (char c : value)
        if (c >= 0x20 && c < 0x7F && c != '<' && c != '>')
            out += c;
    return out;
}

void field(std::string& out, std::string_view name, std::string_view rawValue) {
    // The length is taken after filtering, because a reader uses it to find the end of the value.
    // "José" is 5 bytes in UTF-8; both bytes of "é" are dropped, so "Jos" is written with length
    // 3.
    const std::string value = asciiValue(rawValue);
    if (value.empty())
        return;
    out += '<';
    out += name;
    out += ':';
    out += std::to_string(value.size());
    out += '>';
    out += value;
    // The space lies outside the counted length and only separates the fields.
    out += ' ';
}

} // namespace

std::string adifText(const std::vector<LogEntry>& log, std::string_view programVersion,
                     std::chrono::system_clock::time_point created) {
    const UtcParts made = utcParts(created);
    // The header starts with text that is not "<": readers then know one is there.
    std::string out = "Log do Simulador de QSO do Ritmora\n";
    field(out, "ADIF_VER", adifVersion);
    field(out, "PROGRAMID", "Ritmora");
    field(out, "PROGRAMVERSION", programVersion);
    field(out, "CREATED_TIMESTAMP", made.date + " " + made.time);
    out += "<EOH>\n";
    for (const LogEntry& entry : log) {
        const UtcParts on = utcParts(entry.utc);
        field(out, "CALL", entry.call);
        field(out, "STATION_CALLSIGN", entry.ownCall);
        field(out, "QSO_DATE", on.date);
        field(out, "TIME_ON", on.time);
        field(out, "BAND", entry.band);
        field(out, "FREQ", entry.frequencyMhz);
        field(out, "MODE", entry.mode);
        field(out, "RST_SENT", entry.rstSent);
        field(out, "RST_RCVD", entry.rstReceived);
        field(out, "NAME", entry.name);
        field(out, "QTH", entry.city);
        if (entry.serialSent)
            field(out, "STX", std::to_string(*entry.serialSent));
        if (entry.serialReceived)
            field(out, "SRX", std::to_string(*entry.serialReceived));
        out += "<EOR>\n";
    }
    return out;
}

std::string adifFileName(std::chrono::system_clock::time_point created) {
    const UtcParts made = utcParts(created);
    // The first four digits are the hour and minute: "205233" gives "2052".
    return "ritmora-qso-" + made.date + "-" + made.time.substr(0, 4) + ".adi";
}

} // namespace ritmora::qso
