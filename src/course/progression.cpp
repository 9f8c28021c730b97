/*
 * Derives completion and access from stored success counts, keeping no state of its own.
 * itemProgress is the base figure; blocks and stages average it over their items, and the trail
 * averages its stages. The unlocking rules compare those averages with 0 for started and 1 for
 * done.
 */
#include "course/progression.h"

#include "state/progress_queries.h"

#include <algorithm>

namespace ritmora::course {

double itemProgress(const state::ItemStats& stats, const StageGoal& goal) {
    const int needed = goal.rx + goal.tx;
    // A goal that asks for nothing is already met, and this also avoids dividing by zero.
    if (needed <= 0)
        return 1;
    // Each direction is capped separately, so extra successes in one cannot replace the other:
    // goals of 5 and 5 with rx 9 and tx 2 give 7 of 10, or 0.7.
    const int reached =
        std::min(std::max(stats.rx, 0), goal.rx) + std::min(std::max(stats.tx, 0), goal.tx);
    return double(reached) / double(needed);
}

double blockProgress(const Stage& stage, const std::vector<StageItem>& block,
                     const state::ProgressRecord& progress) {
    // Counting as complete lets currentBlockIndex pass over an empty block.
    if (block.empty())
        return 1;
    double sum = 0;
    for (const StageItem& item : block)
        sum += itemProgress(state::itemStats(progress, stage.id, item.text), stage.goal);
    return sum / double(block.size());
}

double stageProgress(const Stage& stage, const state::ProgressRecord& progress) {
    // Summed over items rather than blocks: a finished block of one item beside an untouched block
    // of three gives 0.25, not 0.5.
    double sum = 0;
    std::size_t count = 0;
    for (const auto& block : stage.blocks)
        for (const StageItem& item : block) {
            sum += itemProgress(state::itemStats(progress, stage.id, item.text), stage.goal);
            ++count;
        }
    return count == 0 ? 0 : sum / double(count);
}

bool isStageDone(const Stage& stage, const state::ProgressRecord& progress) {
    // Finished items are exactly 1, so their sum divided by their count is exactly 1 too and needs
    // no tolerance.
    return stageProgress(stage, progress) >= 1;
}

std::size_t currentBlockIndex(const Stage& stage, const state::ProgressRecord& progress) {
    for (std::size_t i = 0; i < stage.blocks.size(); ++i)
        if (blockProgress(stage, stage.blocks[i], progress) < 1)
            return i;
    return stage.blocks.empty() ? 0 : stage.blocks.size() - 1;
}

bool isStageUnlocked(const std::vector<Stage>& stages, std::size_t n,
                     const state::ProgressRecord& progress, bool unlockAll) {
    if (unlockAll || n == 0)
        return true;
    // Checked before stages[n] is read below; unlockAll and n == 0 have already answered without
    // touching the list.
    if (n >= stages.size())
        return false;
    bool earlierDone = true;
    for (std::size_t i = 0; i < n && earlierDone; ++i)
        earlierDone = isStageDone(stages[i], progress);
    // Progress already made keeps a stage open even when an earlier one is unfinished.
    return earlierDone || stageProgress(stages[n], progress) > 0;
}

bool isBlockOpen(const Stage& stage, std::size_t blockIndex, const state::ProgressRecord& progress,
                 bool unlockAll) {
    // An index past the end is also accepted here when everything is unlocked or the stage is a
    // bonus, so callers still check the range before using it.
    if (unlockAll || stage.bonus || blockIndex <= currentBlockIndex(stage, progress))
        return true;
    return blockIndex < stage.blocks.size() &&
           blockProgress(stage, stage.blocks[blockIndex], progress) > 0;
}

bool isExamAvailable(const state::Settings& settings, const std::vector<Stage>& stages,
                     const state::ProgressRecord& progress) {
    if (settings.unlockAll || settings.examOpen)
        return true;
    // With an empty list this is true, as no stage is left undone.
    return std::all_of(stages.begin(), stages.end(),
                       [&](const Stage& stage) { return isStageDone(stage, progress); });
}

double trailProgress(const std::vector<Stage>& stages, const state::ProgressRecord& progress) {
    if (stages.empty())
        return 0;
    double sum = 0;
    for (const Stage& stage : stages)
        sum += stageProgress(stage, progress);
    // Stages weigh the same whatever their item counts: one done and one half done give 0.75.
    return sum / double(stages.size());
}

} // namespace ritmora::course
