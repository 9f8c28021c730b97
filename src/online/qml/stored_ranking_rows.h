#pragma once
// The cached ranking list as the screen's typed rows. The store keeps the rows as the service
// sent them, so each is read here field by field: a row that is not an object is left out, and
// a field of the wrong type, or a number out of range, takes its default.

#include "online/ranking_row.h"
#include "state/json_value.h"

#include <vector>

namespace ritmora::online {

std::vector<RankingRow> storedRankingRows(const state::Json& rows);

} // namespace ritmora::online
