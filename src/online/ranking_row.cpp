/*
 * Picks the text that names an operator in a ranked row, callsign first.
 */
#include "online/ranking_row.h"

namespace ritmora::online {

std::string rankDisplayName(const RankingRow& row) {
    if (row.call && !row.call->empty())
        return *row.call;
    if (row.name && !row.name->empty())
        return *row.name;
    return "—";
}

} // namespace ritmora::online
