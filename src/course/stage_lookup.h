#pragma once
// Finding a stage of this learner's course by its identifier.

#include "course/stage.h"

#include <optional>
#include <string_view>
#include <vector>

namespace ritmora::course {

// The stage of `trail`, or the bonus stage; none for an unknown identifier.
std::optional<Stage> findStage(const std::vector<Stage>& trail, std::string_view stageId);

// The items of the blocks before `blockIndex`, in block order.
std::vector<StageItem> earlierItems(const Stage& stage, std::size_t blockIndex);

} // namespace ritmora::course
