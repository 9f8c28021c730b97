#pragma once
// The administrator's statistics: what the store counts (StatisticsFacts, over the instants of
// a StatisticsWindow) and the answer of POST /admin/stats made from it, in the form the
// program's dashboard reads.

#include "rules/calendar.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace ritmora::service {

inline constexpr int seriesDays = 30;
inline constexpr int surveyMonthsShown = 12;
inline constexpr int peopleShown = 200;
inline constexpr int latestAnswersShown = 20;

// The instants and keys that the figures are counted over, all from one `now`.
struct StatisticsWindow {
    UnixSeconds now = 0;
    UnixSeconds onlineSince = 0; // last ping at or after this: online
    UnixSeconds todayStart = 0;
    UnixSeconds weekStart = 0;     // 7 days ago
    UnixSeconds monthStart = 0;    // 30 days ago
    std::vector<std::string> days; // the 30 day keys of the series, oldest first
    std::string firstMonth;        // the oldest survey month shown

    static StatisticsWindow at(UnixSeconds now, const Calendar& calendar);
};

struct InstallationTotals {
    std::int64_t online = 0;
    std::int64_t onlineCallsigns = 0;
    std::int64_t installs = 0;
    std::int64_t new7d = 0;
    std::int64_t callsigns = 0;
    std::int64_t activeToday = 0;
    std::int64_t active7d = 0;
    std::int64_t active30d = 0;
    std::int64_t downloads = 0;
};

// A day the store has figures for; days without any are left out.
struct DayFigures {
    std::string day;
    std::int64_t active = 0;
    std::int64_t fresh = 0;
    std::int64_t downloads = 0;
};

struct Share {
    std::optional<std::string> label; // none: unknown
    std::int64_t count = 0;
};

struct PersonFigures {
    std::string callsign;
    std::int64_t installs = 0;
    std::optional<std::string> version; // of the installation seen last
    std::optional<std::string> os;
    UnixSeconds firstSeen = 0;
    UnixSeconds lastSeen = 0;
};

struct SurveyMonthFigures {
    std::string month;
    std::int64_t responses = 0;
    std::int64_t promoters = 0; // 9 and 10
    std::int64_t passives = 0;  // 7 and 8
    std::int64_t detractors = 0;
    std::int64_t scoreSum = 0;
};

struct SurveyAnswerFigures {
    int score = 0;
    std::optional<std::string> callsign;
    UnixSeconds createdAt = 0;
    std::string version;
    std::string comment;
};

struct StatisticsFacts {
    InstallationTotals totals;
    std::vector<DayFigures> days;
    std::vector<Share> versions;             // installations active in the last 30 days, by version
    std::vector<Share> systems;              // the same, by platform
    std::vector<Share> downloads;            // every download click, by platform
    std::vector<PersonFigures> people;       // the latest access first, at most peopleShown
    std::vector<SurveyMonthFigures> months;  // from firstMonth, any order
    std::vector<SurveyAnswerFigures> latest; // the latest first, at most latestAnswersShown
};

// The survey score of a month: the share of promoters less the share of detractors, in
// percent, rounded half away from zero; 0 for a month without answers.
int netPromoterScore(const SurveyMonthFigures& month);

// The answer of POST /admin/stats: every one of the window's 30 days in the series (0 where
// the store had nothing), shares ordered by count (highest first, then label), the survey
// months oldest first.
nlohmann::json statisticsAnswer(const StatisticsFacts& facts, const StatisticsWindow& window);

} // namespace ritmora::service
