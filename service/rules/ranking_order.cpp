/*
 * Turns ranked rows into the JSON answer of the ranking and holds the comparison that defines
 * their order. The two halves meet only through the entries: rankingAnswer neither sorts nor
 * numbers, so its rows must arrive ordered by ranksBefore with positions filled.
 */
#include "rules/ranking_order.h"

#include <nlohmann/json.hpp>

namespace ritmora::service {

namespace {

nlohmann::json rowJson(const RankedEntry& entry, bool me) {
    nlohmann::json row = nlohmann::json::object();
    row["pos"] = entry.position;
    row["me"] = me;
    row["call"] = entry.callsign ? nlohmann::json(*entry.callsign) : nlohmann::json(nullptr);
    row["name"] =
        !entry.callsign && entry.name ? nlohmann::json(*entry.name) : nlohmann::json(nullptr);
    row["score"] = entry.score;
    row["stages"] = entry.stages;
    row["accuracy"] = entry.accuracy ? nlohmann::json(*entry.accuracy) : nlohmann::json(nullptr);
    row["seconds"] = entry.seconds;
    return row;
}

} // namespace

// Each figure decides only when all earlier ones tie: 500 points with 10 stages goes before 500
// with 9, whatever the accuracies. An entry never ranks before itself, as std::sort requires.
bool ranksBefore(const RankedEntry& a, const RankedEntry& b) {
    if (a.score != b.score)
        return a.score > b.score;
    if (a.stages != b.stages)
        return a.stages > b.stages;
    // No accuracy ranks below every accuracy, 0 included.
    const double accuracyA = a.accuracy.value_or(-1.0);
    const double accuracyB = b.accuracy.value_or(-1.0);
    if (accuracyA != accuracyB)
        return accuracyA > accuracyB;
    if (a.reachedAt != b.reachedAt)
        return a.reachedAt < b.reachedAt;
    return a.installId < b.installId;
}

nlohmann::json rankingAnswer(const std::vector<RankedEntry>& top,
                             const std::optional<RankedEntry>& own) {
    nlohmann::json rows = nlohmann::json::array();
    bool ownListed = false;
    for (const RankedEntry& entry : top) {
        const bool me = own && own->installId == entry.installId;
        // Remembers a match from an earlier row, so the asking installation is not appended a
        // second time below.
        ownListed = ownListed || me;
        rows.push_back(rowJson(entry, me));
    }
    if (own && !ownListed)
        rows.push_back(rowJson(*own, true));
    nlohmann::json answer = nlohmann::json::object();
    answer["rows"] = std::move(rows);
    return answer;
}

} // namespace ritmora::service
