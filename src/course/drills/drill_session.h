#pragma once
// What every drill of a stage starts from, and the session a drill leaves in the record.

#include "course/stage.h"
#include "state/bridge/learner_state_bridge.h"
#include "timing/wait_timers.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace ritmora::drills {

struct DrillStage {
    course::Stage stage;
    std::size_t blockIndex = 0;
    std::vector<course::StageItem> items;  // the block drilled
    std::vector<course::StageItem> review; // the items of the blocks before it
};

// The stage of the learner's trail and its block; none for an unknown stage or block.
std::optional<DrillStage> loadDrillStage(state::LearnerStateBridge& learner, const QString& stageId,
                                         int blockIndex);

// Records a "trilha" session of a stage's drill, `detail` "{title} · {what}".
void recordDrillSession(state::LearnerStateBridge& learner, const std::string& detail, int right,
                        int answers, double wpm, int chars, double openedMs,
                        const timing::Timers& timers);

QStringList textsOf(const std::vector<course::StageItem>& items);

} // namespace ritmora::drills
