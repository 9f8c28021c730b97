#pragma once
// One row of the ranked list that the service prepares (kept as such in the ranking cache), and
// how a row names its operator.

#include "state/ranking_row.h"

#include <string>

namespace ritmora::online {

using RankingRow = state::RankingRow;

// The callsign, else the first name, else "—". An empty text counts as absent.
std::string rankDisplayName(const RankingRow& row);

} // namespace ritmora::online
