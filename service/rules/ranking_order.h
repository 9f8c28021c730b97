#pragma once
// How the ranking is ordered and numbered. Rows are ordered by score, then stages, then
// accuracy (a row without accuracy after every row with one), all highest first, then by the
// time the row reached its figures, earliest first, and last by installation identifier so
// that the order is total. Positions are 1, 2, 3… in that order: two rows never share one.

#include "rules/calendar.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace ritmora::service {

struct RankedEntry {
    std::string installId;
    std::optional<std::string> callsign;
    std::optional<std::string> name;
    std::int64_t score = 0;
    int stages = 0;
    std::optional<double> accuracy;
    std::int64_t seconds = 0;
    UnixSeconds reachedAt = 0; // when the row last changed its score, stages or accuracy
    int position = 0;          // from 1, filled by the store
};

// Whether `a` is ranked before `b`.
bool ranksBefore(const RankedEntry& a, const RankedEntry& b);

// How many rows GET /ranking answers besides the asking installation's own.
inline constexpr int rankingTopCount = 100;

// {"rows": [...]}: the top rows as given (already ordered and numbered), each {pos, me, call,
// name, score, stages, accuracy, seconds}, then the asking installation's own row when it is
// not among them. The name goes out only for a row without a callsign, the one case the
// program shows it.
nlohmann::json rankingAnswer(const std::vector<RankedEntry>& top,
                             const std::optional<RankedEntry>& own);

} // namespace ritmora::service
