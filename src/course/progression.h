#pragma once
// Progress against the stage goals and what is open. Only successes count; misses never
// lower a figure. Every figure is a number from 0 to 1.

#include "course/stage.h"
#include "state/progress_record.h"
#include "state/settings.h"

#include <cstddef>
#include <vector>

namespace ritmora::course {

// Successes capped at the goal in each direction, over the goal's total.
double itemProgress(const state::ItemStats& stats, const StageGoal& goal);

// Mean item progress of one block of `stage`; an empty block counts as 1.
double blockProgress(const Stage& stage, const std::vector<StageItem>& block,
                     const state::ProgressRecord& progress);

// Mean item progress over every item of the stage, each item weighing the same; 0 without items.
double stageProgress(const Stage& stage, const state::ProgressRecord& progress);

bool isStageDone(const Stage& stage, const state::ProgressRecord& progress);

// The first block below 1, or the last block when all are complete.
std::size_t currentBlockIndex(const Stage& stage, const state::ProgressRecord& progress);

// Open when everything is unlocked, for the first stage, when every earlier stage is done,
// or once the stage itself has been started.
bool isStageUnlocked(const std::vector<Stage>& stages, std::size_t n,
                     const state::ProgressRecord& progress, bool unlockAll);

bool isBlockOpen(const Stage& stage, std::size_t blockIndex, const state::ProgressRecord& progress,
                 bool unlockAll);

// The bonus stage never counts towards the exam.
bool isExamAvailable(const state::Settings& settings, const std::vector<Stage>& stages,
                     const state::ProgressRecord& progress);

// The mean stage progress over the built trail, as the trail map shows it.
double trailProgress(const std::vector<Stage>& stages, const state::ProgressRecord& progress);

} // namespace ritmora::course
