#pragma once
// The ranking list of the last successful download and when it was fetched, as typed rows:
// every row was checked when it arrived, and a stored list is checked again when it is read.

#include "state/json_value.h"
#include "state/ranking_row.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ritmora::state {

struct RankingCache {
    std::vector<RankingRow> rows;  // in the service's order
    std::optional<std::string> at; // ISO time of the download; none before the first

    friend bool operator==(const RankingCache&, const RankingCache&) = default;
};

// The row a JSON value describes; none when it is not an object, when `pos` is not a whole
// number from 1, or when a field present is of another type or out of range: `me` a boolean,
// `call` and `name` text, `score` and `seconds` whole numbers from 0 to 2^53, `stages` a whole
// number from 0, `accuracy` a number from 0 to 1. Absent or null fields take the row's
// defaults.
std::optional<RankingRow> rankingRowOf(const Json& row);

// The rows of a JSON list that are rows, in order; the others are left out. Nothing for a
// value that is not a list.
std::vector<RankingRow> validRankingRows(const Json& rows);

Json rankingRowToJson(const RankingRow& row);
Json rankingToJson(const RankingCache& ranking);

// Stored text that no longer reads as a ranking cache.
struct DamagedRankingCache : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The cache a stored object holds. Throws DamagedRankingCache when `rows` is not a list of
// rows or `at` is neither text nor null: the store then sets the stored text aside as damaged
// instead of showing part of it.
RankingCache rankingFromJson(const Json& stored, const RankingCache& defaults = {});

} // namespace ritmora::state
