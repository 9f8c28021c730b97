/*
 * Finds a stage by its identifier and gathers the items of a stage's earlier blocks, both handed
 * back by value.
 */
#include "course/stage_lookup.h"

#include "course/curriculum.h"

#include <algorithm>

namespace ritmora::course {

std::optional<Stage> findStage(const std::vector<Stage>& trail, std::string_view stageId) {
    if (stageId == bonusStage().id)
        return bonusStage();
    const auto found = std::find_if(trail.begin(), trail.end(),
                                    [&](const Stage& stage) { return stage.id == stageId; });
    if (found == trail.end())
        return std::nullopt;
    return *found;
}

// An index past the end is cut to the block count and yields the items of every block; 0 yields
// none.
std::vector<StageItem> earlierItems(const Stage& stage, std::size_t blockIndex) {
    std::vector<StageItem> items;
    for (std::size_t b = 0; b < std::min(blockIndex, stage.blocks.size()); ++b)
        items.insert(items.end(), stage.blocks[b].begin(), stage.blocks[b].end());
    return items;
}

} // namespace ritmora::course
