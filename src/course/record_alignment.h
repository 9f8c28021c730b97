#pragma once
// What a copy's alignment adds to the per-character statistics. The course only says what to
// record; the caller hands the list to the progress store (state::recordAlignment).

#include "course/alignment.h"
#include "state/aligned_result.h"

#include <vector>

namespace ritmora::course {

// Each aligned position counts for its expected character: right when marked ok, wrong
// otherwise; extra received characters count for nothing.
std::vector<state::AlignedResult> alignedResults(const Alignment& alignment);

} // namespace ritmora::course
