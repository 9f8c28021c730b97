/*
 * Compares two snapshots of the screen and reacts only to a flag that has just turned true, so a
 * block already complete when it is opened causes no step.
 */
#include "course/stage_advance.h"

namespace ritmora::course {

StageStep stageAdvance(const StageView& before, const StageView& now, bool nextBlockExists,
                       bool nextStageExists, bool autoAdvance) {
    if (!autoAdvance || before.block != now.block || before.phase != now.phase)
        return StageStep::None;
    const bool drilling = now.phase == StagePhase::Ouvir || now.phase == StagePhase::Transmitir;
    // Completion is tested before hearing, so if both flags turn true together the sending step is
    // skipped.
    if (drilling && now.blockComplete && !before.blockComplete) {
        if (nextBlockExists)
            return StageStep::NextBlock;
        return nextStageExists ? StageStep::NextStage : StageStep::None;
    }
    if (now.phase == StagePhase::Ouvir && now.blockHeard && !before.blockHeard)
        return StageStep::Transmitir;
    return StageStep::None;
}

} // namespace ritmora::course
