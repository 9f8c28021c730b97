#pragma once
// The satisfaction survey's record for one local month, and the answer waiting to be sent.
// Stored as JSON; an absent or unreadable value means there is no record (a first start).

#include <optional>
#include <string>
#include <string_view>

namespace ritmora::online {

struct SurveyAnswer {
    int score = 0;                       // 0..10
    std::string comment;                 // trimmed, possibly empty
    std::optional<std::string> callsign; // empty setting -> absent (JSON null)
    std::string version;                 // program version without the "v"

    friend bool operator==(const SurveyAnswer&, const SurveyAnswer&) = default;
};

struct SurveyRecord {
    std::string month;                   // month key, "2026-12"
    int day = 1;                         // 1..31: the question is due from this day of the month on
    bool done = false;                   // answered, dismissed or too late to ask this month
    std::optional<SurveyAnswer> pending; // kept across months until the service accepts it

    friend bool operator==(const SurveyRecord&, const SurveyRecord&) = default;
};

// Fields in the order month, day, done, pending (score, comment, callsign, version).
std::string writeSurveyRecord(const SurveyRecord& record);

// Nothing when the text is not JSON, or any field is missing or of the wrong kind or range.
std::optional<SurveyRecord> readSurveyRecord(std::string_view json);

} // namespace ritmora::online
