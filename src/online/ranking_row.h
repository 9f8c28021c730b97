#pragma once
// One row of the ranked list that the service prepares, and how a row names its operator.

#include <cstdint>
#include <optional>
#include <string>

namespace ritmora::online {

struct RankingRow {
    int pos = 0;     // from 1, assigned by the service
    bool me = false; // the row of this installation
    std::optional<std::string> call;
    std::optional<std::string> name; // first name, shown when there is no callsign
    std::int64_t score = 0;
    int stages = 0;
    std::optional<double> accuracy;
    std::int64_t seconds = 0;

    friend bool operator==(const RankingRow&, const RankingRow&) = default;
};

// The callsign, else the first name, else "—". An empty text counts as absent.
std::string rankDisplayName(const RankingRow& row);

} // namespace ritmora::online
