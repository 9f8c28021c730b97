#pragma once
// The two random operations of the drills: the weighted choice of the next item and a
// uniform shuffle. The random source is passed in so tests can fix it.

#include "course/stage.h"
#include "state/progress_record.h"
#include "text/random_source.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ritmora::course {

using text::RandomSource;

using state::Direction;

// The drill weight of one item: 0.4 + 1.5 x shortfall to the goal + 0.5 x misses (at most 4).
double drillWeight(const state::ItemStats& stats, const StageGoal& goal, Direction direction);

// A weighted draw among `items` (non-empty, items of `stage`); the item just drilled weighs 0
// unless it is the only one, so no item comes twice in a row.
StageItem pickDrillItem(const std::vector<StageItem>& items, const Stage& stage,
                        const state::ProgressRecord& progress, Direction direction,
                        std::optional<std::string_view> lastText, const RandomSource& random);

// A uniform index from 0 to `bound` inclusive, clamped against a source that returns 1.
std::size_t uniformIndex(std::size_t bound, const RandomSource& random);

// A new list with the same elements in uniformly random order (Fisher-Yates).
template <typename T>
std::vector<T> shuffle(std::vector<T> list, const RandomSource& random) {
    for (std::size_t i = list.size(); i-- > 1;)
        std::swap(list[i], list[uniformIndex(i, random)]);
    return list;
}

} // namespace ritmora::course
