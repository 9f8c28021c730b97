// The stage screen's automatic advance, from a table of what the screen showed before and
// shows now.

#include "course/stage_advance.h"

#include <gtest/gtest.h>

namespace ritmora::course {
namespace {

using P = StagePhase;

// One row of the table: two views of the screen, what lies ahead, the setting, and the step
// expected from them.
struct Case {
    const char* name;
    // The values are the block, the phase, whether the block is complete and whether it has been
    // heard. A step comes only from a flag that turns true between the two views while block and
    // phase stay the same.
    StageView before;
    StageView now;
    // A next block wins over a next stage: with both true, completing a block while hearing gives
    // NextBlock. With only a next stage, the step is NextStage, and with neither there is none.
    bool nextBlock;
    bool nextStage;
    // When off, it holds back the step even where a completed block would otherwise move on.
    bool autoAdvance;
    StageStep step;
};

// Completion is looked at before hearing. When the last block becomes complete and heard in one
// change, the result is no step, not a move to sending. Completion moves on only from hearing and
// sending; in the other two phases the screen stays put. An empty earlier view gives no step
// either, so opening a screen on a finished block does not skip it.
TEST(StageAdvance, FollowsTheTable) {
    const Case cases[] = {
        {"completed while hearing: next block",
         {1, P::Ouvir, false, true},
         {1, P::Ouvir, true, true},
         true,
         true,
         true,
         StageStep::NextBlock},
        {"completed while sending: next block",
         {1, P::Transmitir, false, true},
         {1, P::Transmitir, true, true},
         true,
         false,
         true,
         StageStep::NextBlock},
        {"last block completed: next stage",
         {4, P::Transmitir, false, true},
         {4, P::Transmitir, true, true},
         false,
         true,
         true,
         StageStep::NextStage},
        {"last block of the last stage: no step",
         {4, P::Transmitir, false, true},
         {4, P::Transmitir, true, true},
         false,
         false,
         true,
         StageStep::None},
        {"the last block completes and is heard at once: still no step",
         {4, P::Ouvir, false, false},
         {4, P::Ouvir, true, true},
         false,
         false,
         true,
         StageStep::None},
        {"completed while getting to know the items: banner only",
         {1, P::Conhecer, false, true},
         {1, P::Conhecer, true, true},
         true,
         true,
         true,
         StageStep::None},
        {"completed in the practice: banner only",
         {1, P::Palavras, false, true},
         {1, P::Palavras, true, true},
         true,
         true,
         true,
         StageStep::None},
        {"heard while hearing: on to sending",
         {0, P::Ouvir, false, false},
         {0, P::Ouvir, false, true},
         true,
         true,
         true,
         StageStep::Transmitir},
        {"heard while sending: no step",
         {0, P::Transmitir, false, false},
         {0, P::Transmitir, false, true},
         true,
         true,
         true,
         StageStep::None},
        {"already heard: no news",
         {0, P::Ouvir, false, true},
         {0, P::Ouvir, false, true},
         true,
         true,
         true,
         StageStep::None},
        {"already complete: no news",
         {0, P::Ouvir, true, true},
         {0, P::Ouvir, true, true},
         true,
         true,
         true,
         StageStep::None},
        {"another block selected",
         {0, P::Ouvir, false, false},
         {1, P::Ouvir, true, true},
         true,
         true,
         true,
         StageStep::None},
        {"another phase chosen",
         {1, P::Conhecer, false, false},
         {1, P::Ouvir, true, true},
         true,
         true,
         true,
         StageStep::None},
        {"the first change of an opened screen",
         {},
         {0, P::Ouvir, true, true},
         true,
         true,
         true,
         StageStep::None},
        {"automatic advance off",
         {1, P::Ouvir, false, false},
         {1, P::Ouvir, true, true},
         true,
         true,
         false,
         StageStep::None},
    };
    for (const Case& c : cases) {
        // Names the row in a failure, since the compared steps alone would not tell which case
        // broke. The loop goes on to the remaining rows.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stageAdvance(c.before, c.now, c.nextBlock, c.nextStage, c.autoAdvance), c.step);
    }
}

} // namespace
} // namespace ritmora::course
