#pragma once
// Feeding a copy's alignment into the per-character statistics.

#include "course/alignment.h"
#include "state/progress_store.h"

namespace ritmora::course {

// Each aligned position counts for its expected character: right when marked ok, wrong
// otherwise; extra received characters count for nothing.
std::vector<state::AlignedResult> alignedResults(const Alignment& alignment);

void recordAlignment(state::ProgressStore& store, const Alignment& alignment,
                     state::Direction direction);

} // namespace ritmora::course
