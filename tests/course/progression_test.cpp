/*
 * Checks the arithmetic that turns recorded results into progress, and progress into what is open
 * to the learner. The figures build on each other: successes per item are capped at the stage's
 * goal, items make up blocks and stages, and stages decide on unlocking, the exam and the whole
 * trail. Progress and settings are plain values filled in by hand, so no store is opened and no
 * test depends on another. A small made-up stage serves where exact fractions matter, the real
 * curriculum where the order of stages does.
 */
#include "course/curriculum.h"
#include "course/progression.h"

#include <gtest/gtest.h>

namespace ritmora::course {
namespace {

using state::ItemStats;
using state::ProgressRecord;

// Every item of the stage at its goal in both directions.
void complete(ProgressRecord& progress, const Stage& stage) {
    // Replaces whatever an item had, misses included, and leaves other stages alone, so stages can
    // be completed one after another in the same record.
    for (const auto& block : stage.blocks)
        for (const StageItem& item : block)
            progress.items[stage.id][item.text] = ItemStats{stage.goal.rx, stage.goal.tx, 0, 0};
}

// Blocks of two and four items, uneven on purpose: with equal blocks, the mean over items and the
// mean over blocks would be the same number.
Stage twoBlockStage() {
    Stage stage;
    stage.id = "teste";
    stage.goal = {3, 2};
    stage.blocks = {{{"E", "", {}, {}}, {"T", "", {}, {}}},
                    {{"A", "", {}, {}}, {"N", "", {}, {}}, {"I", "", {}, {}}, {"M", "", {}, {}}}};
    return stage;
}

TEST(ItemProgress, CountsSuccessesCappedPerDirection) {
    struct Case {
        ItemStats stats;
        StageGoal goal;
        double progress;
    };
    // Successes are capped per direction, added up and divided by the sum of both goals: 5/0 of
    // 3/2 gives (3 + 0) / 5 = 0.6, and 2/3 of 5/5 gives 5 / 10 = 0.5.
    const Case cases[] = {
        {{0, 0, 0, 0}, {3, 2}, 0},
        {{5, 0, 0, 0}, {3, 2}, 0.6}, // surplus by ear does not
                                     // make up for sending
        {{3, 2, 9, 9}, {3, 2}, 1},   // misses never lower progress
        {{1, 1, 0, 0}, {2, 1}, 2.0 / 3},
        {{2, 0, 0, 0}, {2, 1}, 2.0 / 3},
        {{9, 9, 0, 0}, {2, 1}, 1},
        {{2, 3, 0, 0}, {5, 5}, 0.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(itemProgress(c.stats, c.goal), c.progress)
            << c.stats.rx << "/" << c.stats.tx << " of " << c.goal.rx << "/" << c.goal.tx;
}

TEST(StageFigures, ItemsWeighTheSameAcrossBlocks) {
    const Stage stage = twoBlockStage();
    ProgressRecord progress;
    progress.items["teste"]["E"] = {3, 2, 0, 0};
    progress.items["teste"]["A"] = {3, 2, 0, 0};
    progress.items["outra"]["T"] = {3, 2, 0, 0}; // another stage's results do not count

    EXPECT_DOUBLE_EQ(blockProgress(stage, stage.blocks[0], progress), 0.5);
    EXPECT_DOUBLE_EQ(blockProgress(stage, stage.blocks[1], progress), 0.25);
    // Two of six items are done, a third; the mean of the blocks would be (0.5 + 0.25) / 2 =
    // 0.375.
    EXPECT_DOUBLE_EQ(stageProgress(stage, progress), 2.0 / 6); // not the mean of the blocks
    // An empty block counts as complete, while a stage without items has no progress.
    EXPECT_DOUBLE_EQ(blockProgress(stage, {}, progress), 1);
    EXPECT_DOUBLE_EQ(stageProgress(Stage{}, progress), 0);
    EXPECT_FALSE(isStageDone(stage, progress));
    EXPECT_EQ(currentBlockIndex(stage, progress), 0u);
}

TEST(StageFigures, CurrentBlockStopsAtTheLastOne) {
    const Stage stage = twoBlockStage();
    ProgressRecord progress;
    progress.items["teste"]["E"] = {3, 2, 0, 0};
    progress.items["teste"]["T"] = {3, 2, 0, 0};
    EXPECT_EQ(currentBlockIndex(stage, progress), 1u);
    complete(progress, stage);
    EXPECT_TRUE(isStageDone(stage, progress));
    // With all blocks done the index stays at 1 instead of going to 2, so it can still be used to
    // pick a block.
    EXPECT_EQ(currentBlockIndex(stage, progress), 1u);
}

TEST(StageFigures, NothingRecordedLeavesOnlyTheFirstStageOpen) {
    const auto stages = buildStages("PU2ABC", "Ana");
    const ProgressRecord none;
    for (std::size_t n = 0; n < stages.size(); ++n) {
        EXPECT_EQ(isStageUnlocked(stages, n, none, false), n == 0) << n;
        EXPECT_EQ(stageProgress(stages[n], none), 0);
        EXPECT_EQ(currentBlockIndex(stages[n], none), 0u);
    }
    EXPECT_FALSE(isExamAvailable(state::Settings{}, stages, none));
}

TEST(Unlocking, AStartedStageStaysOpenAfterAnEarlierReset) {
    const auto stages = buildStages("", "");
    ProgressRecord progress;
    complete(progress, stages[0]);
    complete(progress, stages[1]);
    complete(progress, stages[2]);
    // A single recognition is enough for a stage to count as started.
    progress.items[stages[3].id]["QRL"] = {1, 0, 0, 0};
    EXPECT_TRUE(isStageUnlocked(stages, 3, progress, false));
    EXPECT_TRUE(isStageUnlocked(stages, 4, progress, false) == false);

    progress.items.erase(stages[2].id);                        // the third stage is reset
    EXPECT_TRUE(isStageUnlocked(stages, 2, progress, false));  // earlier stages done
    EXPECT_TRUE(isStageUnlocked(stages, 3, progress, false));  // has its own progress
    EXPECT_FALSE(isStageUnlocked(stages, 4, progress, false)); // never started
    EXPECT_TRUE(isStageUnlocked(stages, 4, progress, true));
}

TEST(Unlocking, BlocksOpenUpToTheCurrentOneAndOnceStarted) {
    const Stage& letters = alfabetoStage();
    ProgressRecord progress;
    for (const StageItem& item : letters.blocks[0])
        progress.items["alfabeto"][item.text] = {3, 2, 0, 0};
    progress.items["alfabeto"]["C"] = {1, 0, 0, 0}; // the last lesson was peeked at

    // Block 0 is done, block 1 is the current one, and block 6 is open because of the one result
    // for "C". Those between have neither reason to be open.
    const bool expected[] = {true, true, false, false, false, false, true};
    for (std::size_t b = 0; b < letters.blocks.size(); ++b) {
        EXPECT_EQ(isBlockOpen(letters, b, progress, false), expected[b]) << b;
        EXPECT_TRUE(isBlockOpen(letters, b, progress, true));
    }
    for (std::size_t b = 0; b < bonusStage().blocks.size(); ++b)
        EXPECT_TRUE(isBlockOpen(bonusStage(), b, ProgressRecord{}, false));
}

TEST(ExamGate, SettingsOrEveryBuiltStageDone) {
    const auto stages = buildStages("", "");
    ProgressRecord progress;
    complete(progress, bonusStage()); // the bonus stage never counts
    state::Settings settings;
    EXPECT_FALSE(isExamAvailable(settings, stages, progress));

    settings.examOpen = true;
    EXPECT_TRUE(isExamAvailable(settings, stages, progress));
    // Switched off again so that the next check rests on unlockAll alone.
    settings.examOpen = false;
    settings.unlockAll = true;
    EXPECT_TRUE(isExamAvailable(settings, stages, progress));
    settings.unlockAll = false;

    // All stages but the last; n + 1 on the left avoids size() - 1, which would wrap round on an
    // empty list.
    for (std::size_t n = 0; n + 1 < stages.size(); ++n)
        complete(progress, stages[n]);
    EXPECT_FALSE(isExamAvailable(settings, stages, progress));
    complete(progress, stages.back());
    EXPECT_TRUE(isExamAvailable(settings, stages, progress));
    EXPECT_DOUBLE_EQ(trailProgress(stages, progress), 1);
}

TEST(ExamGate, ExamOpenDoesNotUnlockStages) {
    const auto stages = buildStages("", "");
    state::Settings settings;
    settings.examOpen = true;
    EXPECT_TRUE(isExamAvailable(settings, stages, ProgressRecord{}));
    EXPECT_FALSE(isStageUnlocked(stages, 1, ProgressRecord{}, settings.unlockAll));
}

TEST(TrailProgress, MeanOfTheStages) {
    const auto stages = buildStages("", "");
    ProgressRecord progress;
    complete(progress, stages[0]);
    progress.items["sinais"]["?"] = {2, 2, 0, 0}; // one of eight signs
    // Without a call and a name there are five stages, each with the same weight: (1 + 0.125) / 5
    // = 0.225.
    EXPECT_DOUBLE_EQ(trailProgress(stages, progress), (1 + 1.0 / 8) / 5);
    // An empty list gives 0 and not a division by zero.
    EXPECT_EQ(trailProgress({}, progress), 0);
}

} // namespace
} // namespace ritmora::course
