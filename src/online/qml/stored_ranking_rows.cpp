#include "online/qml/stored_ranking_rows.h"

#include "state/json_fields.h"

#include <cmath>

namespace ritmora::online {

namespace {

// Whole numbers well inside both a double's exact range and int64: a larger or non-finite
// value is no figure the service could mean, so it reads as the default.
std::int64_t wholeOf(const state::Json& row, const char* name) {
    const state::Json* v = state::fieldOf(row, name);
    if (!v || !v->is_number())
        return 0;
    if (v->is_number_integer() && !v->is_number_unsigned())
        return v->get<std::int64_t>();
    const double d = v->get<double>();
    constexpr double limit = 9.0e15;
    return std::isfinite(d) && std::fabs(d) < limit ? std::int64_t(d) : 0;
}

int countOf(const state::Json& row, const char* name) {
    return state::readInt(row, name, 0);
}

// A share from 0 to 1; anything else (NaN included) is none.
std::optional<double> fractionOf(const state::Json& row, const char* name) {
    const state::Json* v = state::fieldOf(row, name);
    if (!v || !v->is_number())
        return std::nullopt;
    const double d = v->get<double>();
    return d >= 0 && d <= 1 ? std::optional<double>(d) : std::nullopt;
}

} // namespace

std::vector<RankingRow> storedRankingRows(const state::Json& rows) {
    std::vector<RankingRow> read;
    if (!rows.is_array())
        return read;
    read.reserve(rows.size());
    for (const state::Json& row : rows) {
        if (!row.is_object())
            continue;
        RankingRow r;
        r.pos = countOf(row, "pos");
        r.me = state::readBool(row, "me", false);
        r.call = state::readOptionalString(row, "call");
        r.name = state::readOptionalString(row, "name");
        r.score = wholeOf(row, "score");
        r.stages = countOf(row, "stages");
        r.accuracy = fractionOf(row, "accuracy");
        r.seconds = wholeOf(row, "seconds");
        read.push_back(std::move(r));
    }
    return read;
}

} // namespace ritmora::online
