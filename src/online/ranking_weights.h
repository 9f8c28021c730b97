#pragma once
// The points of the ranking: per right answer heard or sent (up to each item's goal), per
// completed stage and for the passed final exam.

namespace ritmora::online {

struct RankingWeights {
    int rx = 10;
    int tx = 15;
    int stage = 250;
    int exam = 1000;
};

inline constexpr RankingWeights rankingWeights{};

} // namespace ritmora::online
