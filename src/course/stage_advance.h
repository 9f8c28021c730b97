#pragma once
// The stage screen's automatic advance: what a change of the screen leads to, from what it
// showed before and what it shows now. Only while block and phase stay the same: in `ouvir`
// or `transmitir` a block that has just become complete moves on to the next block, or else
// opens the next stage; in `ouvir` a block whose items have all just reached the listening
// goal moves on to sending. The screen runs the step 1800 ms later.

namespace ritmora::course {

enum class StagePhase { Conhecer, Ouvir, Transmitir, Palavras };

// What the screen shows that the advance looks at.
struct StageView {
    int block = -1;
    StagePhase phase = StagePhase::Conhecer;
    bool blockComplete = false;
    bool blockHeard = false;

    friend bool operator==(const StageView&, const StageView&) = default;
};

enum class StageStep { None, NextBlock, NextStage, Transmitir };

inline constexpr int stageStepAfterMs = 1800;

// `before` is what the screen showed at its previous change; a change of block or phase never
// steps by itself. Without the automatic advance there is no step.
StageStep stageAdvance(const StageView& before, const StageView& now, bool nextBlockExists,
                       bool nextStageExists, bool autoAdvance);

} // namespace ritmora::course
