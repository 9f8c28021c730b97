#pragma once
// Read-only questions asked of a progress record.

#include "state/progress_record.h"

#include <string_view>

namespace ritmora::state {

// The stored counters of one item of one stage, or all zero when it has none.
ItemStats itemStats(const ProgressRecord& progress, std::string_view stageId,
                    std::string_view itemText);

// The share of wrong results among the character's recent ones; 0.5 with fewer than three.
double charErrorRate(const ProgressRecord& progress, std::string_view character);

} // namespace ritmora::state
