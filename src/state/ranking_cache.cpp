/*
 * Converts the ranking cache to and from JSON, replacing a `rows` that is not a list in both
 * directions.
 */
#include "state/ranking_cache.h"

namespace ritmora::state {

Json rankingToJson(const RankingCache& r) {
    Json j = Json::object();
    j["rows"] = r.rows.is_array() ? r.rows : Json::array();
    j["at"] = r.at ? Json(*r.at) : Json(nullptr);
    return j;
}

RankingCache rankingFromJson(const Json& j, const RankingCache& d) {
    if (!j.is_object())
        return d;
    RankingCache r;
    const Json* rows = fieldOf(j, "rows");
    r.rows = rows && rows->is_array() ? *rows : d.rows;
    // Only a missing `at` takes the default; a stored null, written when there was no download,
    // stays none.
    const Json* at = fieldOf(j, "at");
    if (!at)
        r.at = d.at;
    else if (at->is_string())
        r.at = at->get<std::string>();
    return r;
}

} // namespace ritmora::state
