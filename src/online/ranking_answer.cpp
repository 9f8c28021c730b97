/*
 * Parses the answer's text, has its row list checked and counts the rows dropped, giving no result
 * when the body has the wrong shape.
 */
#include "online/ranking_answer.h"

#include "state/json_fields.h"
#include "state/json_reading.h"
#include "state/ranking_cache.h"

namespace ritmora::online {

std::optional<RankingAnswer> readRankingAnswer(std::string_view body) {
    const state::Json json = state::readJsonText(body);
    if (!json.is_object())
        return std::nullopt;
    RankingAnswer answer;
    const state::Json* rows = state::fieldOf(json, "rows");
    if (!rows || rows->is_null())
        return answer;
    if (!rows->is_array())
        return std::nullopt;
    answer.rows = state::validRankingRows(*rows);
    // 10 rows sent and 8 kept gives 2.
    answer.leftOut = rows->size() - answer.rows.size();
    return answer;
}

} // namespace ritmora::online
