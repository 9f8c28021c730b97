/*
 * Answers from a progress record without adding entries to it: a missing stage, item or character
 * gives a default value.
 */
#include "state/progress_queries.h"

namespace ritmora::state {

ItemStats itemStats(const ProgressRecord& progress, std::string_view stageId,
                    std::string_view itemText) {
    const auto stage = progress.items.find(std::string(stageId));
    if (stage == progress.items.end())
        return emptyItemStats;
    const auto item = stage->second.find(std::string(itemText));
    return item == stage->second.end() ? emptyItemStats : item->second;
}

double charErrorRate(const ProgressRecord& progress, std::string_view character) {
    const auto it = progress.chars.find(std::string(character));
    if (it == progress.chars.end() || it->second.recent.size() < 3)
        return 0.5;
    double sum = 0;
    for (int r : it->second.recent)
        sum += r;
    // Each result is 1 or 0, so the mean is the share right: 1, 1, 0, 1 sums to 3 and gives 1 -
    // 3/4 = 0.25.
    return 1 - sum / double(it->second.recent.size());
}

} // namespace ritmora::state
