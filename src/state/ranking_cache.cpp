/*
 * Converts ranking rows and the ranking cache to and from JSON, checking types and ranges on the
 * way in. Both list readers rely on rankingRowOf but differ in strictness: validRankingRows skips
 * a row that fails, while rankingFromJson throws, so one bad row rejects the whole cache. What the
 * writers produce for an unset optional is null, which the readers take back as unset.
 */
#include "state/ranking_cache.h"

#include "state/json_fields.h"

#include <limits>
#include <type_traits>

namespace ritmora::state {

namespace {

// The largest count the rows carry: every whole number up to it is an exact double.
constexpr std::int64_t largestRowCount = std::int64_t(1) << 53;
// The bound for fields held as int, so that narrowing the 64-bit number read can't change its
// value.
constexpr std::int64_t largestInt = std::numeric_limits<int>::max();

// A field that is absent or null reads as its default; true unless it is present and wrong.
template <typename Read>
bool optionalField(const Json& row, const char* name, Read read) {
    const Json* value = fieldOf(row, name);
    return !value || value->is_null() || read(*value);
}

} // namespace

std::optional<RankingRow> rankingRowOf(const Json& row) {
    if (!row.is_object())
        return std::nullopt;
    RankingRow read;
    const Json* pos = fieldOf(row, "pos");
    // Unlike the fields below, `pos` has no usable default: absent, null or 0 means there is no
    // row.
    const auto position = pos ? wholeNumberOf(*pos, 1, largestInt) : std::nullopt;
    if (!position)
        return std::nullopt;
    read.pos = int(*position);
    const auto text = [](std::optional<std::string>& into) {
        return [&into](const Json& v) {
            into = stringOf(v);
            return into.has_value();
        };
    };
    // `highest` must fit the type of `into`, because the cast doesn't check. A rejected number
    // leaves the field as it was.
    const auto count = [](auto& into, std::int64_t highest) {
        return [&into, highest](const Json& v) {
            const auto n = wholeNumberOf(v, 0, highest);
            if (n)
                into = static_cast<std::remove_reference_t<decltype(into)>>(*n);
            return n.has_value();
        };
    };
    // The chain stops at the first wrong field, leaving `read` partly filled; it is returned only
    // if the whole chain holds.
    const bool valid = optionalField(row, "me",
                                     [&](const Json& v) {
                                         read.me = boolOf(v).value_or(false);
                                         return v.is_boolean();
                                     }) &&
                       optionalField(row, "call", text(read.call)) &&
                       optionalField(row, "name", text(read.name)) &&
                       optionalField(row, "score", count(read.score, largestRowCount)) &&
                       optionalField(row, "stages", count(read.stages, largestInt)) &&
                       optionalField(row, "accuracy",
                                     [&](const Json& v) {
                                         const auto n = numberOf(v);
                                         // Written as a negated range test so that NaN, which
                                         // fails both comparisons, is refused too.
                                         if (!n || !(*n >= 0.0 && *n <= 1.0))
                                             return false;
                                         read.accuracy = *n;
                                         return true;
                                     }) &&
                       optionalField(row, "seconds", count(read.seconds, largestRowCount));
    if (!valid)
        return std::nullopt;
    return read;
}

std::vector<RankingRow> validRankingRows(const Json& rows) {
    std::vector<RankingRow> valid;
    if (!rows.is_array())
        return valid;
    valid.reserve(rows.size());
    // Positions aren't renumbered: if the row with `pos` 2 is dropped, the result goes from 1 to
    // 3.
    for (const Json& row : rows)
        if (auto read = rankingRowOf(row))
            valid.push_back(std::move(*read));
    return valid;
}

Json rankingRowToJson(const RankingRow& row) {
    const auto textOrNull = [](const std::optional<std::string>& text) {
        return text ? Json(*text) : Json(nullptr);
    };
    Json j = Json::object();
    j["pos"] = row.pos;
    j["me"] = row.me;
    j["call"] = textOrNull(row.call);
    j["name"] = textOrNull(row.name);
    j["score"] = row.score;
    j["stages"] = row.stages;
    j["accuracy"] = row.accuracy ? Json(*row.accuracy) : Json(nullptr);
    j["seconds"] = row.seconds;
    return j;
}

Json rankingToJson(const RankingCache& r) {
    Json rows = Json::array();
    for (const RankingRow& row : r.rows)
        rows.push_back(rankingRowToJson(row));
    Json j = Json::object();
    j["rows"] = std::move(rows);
    j["at"] = r.at ? Json(*r.at) : Json(nullptr);
    return j;
}

RankingCache rankingFromJson(const Json& j, const RankingCache& d) {
    if (!j.is_object())
        throw DamagedRankingCache("the ranking cache is not an object");
    RankingCache r = d;
    if (const Json* rows = fieldOf(j, "rows")) {
        if (!rows->is_array())
            throw DamagedRankingCache("the ranking rows are not a list");
        // Stored rows replace the default ones, even when the stored list is empty; without a
        // `rows` field the defaults stay.
        r.rows.clear();
        r.rows.reserve(rows->size());
        for (const Json& row : *rows) {
            auto read = rankingRowOf(row);
            if (!read)
                throw DamagedRankingCache("a ranking row does not read as one");
            r.rows.push_back(std::move(*read));
        }
    }
    // An absent time keeps the default's, whereas an explicit null clears it.
    if (const Json* at = fieldOf(j, "at")) {
        if (at->is_string())
            r.at = at->get<std::string>();
        else if (at->is_null())
            r.at.reset();
        else
            throw DamagedRankingCache("the ranking time is not text");
    }
    return r;
}

} // namespace ritmora::state
