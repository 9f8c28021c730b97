/*
 * Turns an alignment into one right-or-wrong result per aligned entry, in the same order; any mark
 * but Ok counts as wrong.
 */
#include "course/record_alignment.h"

namespace ritmora::course {

std::vector<state::AlignedResult> alignedResults(const Alignment& alignment) {
    std::vector<state::AlignedResult> results;
    results.reserve(alignment.aligned.size());
    for (const AlignedEntry& entry : alignment.aligned)
        results.push_back({entry.expected, entry.mark == AlignMark::Ok});
    return results;
}

} // namespace ritmora::course
