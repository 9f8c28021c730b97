#pragma once
// One row of the ranked list that the service prepares, as the ranking cache keeps it.

#include <cstdint>
#include <optional>
#include <string>

namespace ritmora::state {

struct RankingRow {
    int pos = 0;     // from 1, assigned by the service
    bool me = false; // the row of this installation
    std::optional<std::string> call = std::nullopt;
    std::optional<std::string> name = std::nullopt; // first name, shown when there is no callsign
    std::int64_t score = 0;
    int stages = 0;
    std::optional<double> accuracy = std::nullopt; // 0..1
    std::int64_t seconds = 0;

    friend bool operator==(const RankingRow&, const RankingRow&) = default;
};

} // namespace ritmora::state
