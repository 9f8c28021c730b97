#pragma once
// The ranking list of the last successful download and when it was fetched. The rows stay
// JSON here: the ranking screen reads their fields.

#include "state/json_fields.h"

#include <optional>
#include <string>

namespace ritmora::state {

struct RankingCache {
    Json rows = Json::array();     // the rows as the service sent them
    std::optional<std::string> at; // ISO time of the download; none before the first

    friend bool operator==(const RankingCache&, const RankingCache&) = default;
};

Json rankingToJson(const RankingCache& ranking);

// `rows` that is not a list and `at` that is not text take their defaults.
RankingCache rankingFromJson(const Json& stored, const RankingCache& defaults = {});

} // namespace ritmora::state
