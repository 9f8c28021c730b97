#pragma once
// Reads the body of the service's ranking answer, {"rows": [...]}, into typed rows before
// anything stores or shows them. The body comes from the network, so anything can arrive: a
// row that is not one (another type, a field of the wrong kind, a number out of range) is
// left out and the others kept; a body that is not a JSON object, nests too deep or holds
// `rows` that are not a list is no answer at all, and the cached list stays.

#include "online/ranking_row.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace ritmora::online {

struct RankingAnswer {
    std::vector<RankingRow> rows; // in the service's order
    std::size_t leftOut = 0;      // rows that did not read as rows
};

// None for a body that is not a ranking answer. An object without `rows` (or with null) holds
// nobody.
std::optional<RankingAnswer> readRankingAnswer(std::string_view body);

} // namespace ritmora::online
