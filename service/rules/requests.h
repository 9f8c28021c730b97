#pragma once
// The requests the program sends, once their bodies have been read and checked.

#include <cstdint>
#include <optional>
#include <string>

namespace ritmora::service {

// POST /ping.
struct PingRequest {
    std::string installId;               // a UUID in lower case
    std::optional<std::string> callsign; // upper case
    std::string version;
    std::string os; // macos, windows, linux, other or web
};

// POST /ranking with the learner's summary.
struct RankingUpload {
    std::string installId;
    std::optional<std::string> callsign;
    std::optional<std::string> name; // the first name, when the learner has no callsign
    std::int64_t score = 0;
    int stages = 0;
    std::optional<double> accuracy; // 0..1
    std::int64_t seconds = 0;
    std::string version;
};

// POST /ranking with {installId, remove: true}.
struct RankingRemoval {
    std::string installId;
};

// POST /nps.
struct SurveyPost {
    std::string installId;
    int score = 0; // 0..10
    std::string comment;
    std::optional<std::string> callsign;
    std::string version;
};

} // namespace ritmora::service
