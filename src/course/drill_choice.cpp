/*
 * Chooses what to drill next by a weighted random draw. drillWeight turns an item's stats into a
 * weight, and pickDrillItem adds the weights up and walks the list until the draw is used up.
 * uniformIndex is the unweighted counterpart, and both draws take their randomness from the
 * caller.
 */
#include "course/drill_choice.h"

#include "state/progress_queries.h"

#include <algorithm>
#include <stdexcept>

namespace ritmora::course {

double drillWeight(const state::ItemStats& stats, const StageGoal& goal, Direction direction) {
    const bool rx = direction == Direction::Rx;
    const int shortfall = std::max(0, (rx ? goal.rx : goal.tx) - (rx ? stats.rx : stats.tx));
    const int misses = rx ? stats.rxMiss : stats.txMiss;
    // The 0.4 keeps finished items in the draw. Goal 2, count 0 and one miss give 0.4 + 3 + 0.5 =
    // 3.9.
    return 0.4 + 1.5 * shortfall + 0.5 * std::clamp(misses, 0, 4);
}

StageItem pickDrillItem(const std::vector<StageItem>& items, const Stage& stage,
                        const state::ProgressRecord& progress, Direction direction,
                        std::optional<std::string_view> lastText, const RandomSource& random) {
    if (items.empty())
        throw std::invalid_argument("pickDrillItem needs at least one item");
    std::vector<double> weights;
    weights.reserve(items.size());
    double sum = 0;
    for (const StageItem& item : items) {
        // A lone item may repeat, since there is nothing else to pick.
        const bool justDrilled = items.size() > 1 && lastText && item.text == *lastText;
        const double w = justDrilled ? 0.0
                                     : drillWeight(state::itemStats(progress, stage.id, item.text),
                                                   stage.goal, direction);
        weights.push_back(w);
        sum += w;
    }
    // An item of weight 0 is never returned, not even for a draw of exactly 0 or when rounding
    // leaves r above 0 at the end: the fallback is the last item that has weight.
    double r = random() * sum;
    std::size_t lastWeighted = items.size() - 1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (weights[i] <= 0)
            continue;
        lastWeighted = i;
        // Weights 0, 3.4 and 0.4 with a draw of 0.95 start at r = 3.61, leave 0.21, then -0.19:
        // the third item.
        r -= weights[i];
        if (r <= 0)
            return items[i];
    }
    return items[lastWeighted];
}

std::size_t uniformIndex(std::size_t bound, const RandomSource& random) {
    // bound is itself a valid result; the min below covers a draw of exactly 1.
    const auto index = std::size_t(random() * double(bound + 1));
    return std::min(index, bound);
}

} // namespace ritmora::course
