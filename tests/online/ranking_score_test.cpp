/*
 * Compares the figures of rankingScore with sums worked out by hand for small trails and progress
 * records. Two builders make the input: one turns plain texts into a stage with its goals, the
 * other makes a practice session from the three numbers the score uses. The tests go from the
 * weights and the speed factor to a full sum, then to the edges: damaged numbers, a stage one
 * counter short and an empty record.
 */
#include "online/ranking_score.h"
#include "online/ranking_weights.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace ritmora;
using online::rankingScore;
using online::speedFactor;

namespace {

// Only the text of each item is filled in. An empty inner list makes a block without items, which
// is how the tests build an empty stage.
course::Stage stage(std::string id, std::vector<std::vector<std::string>> blocks,
                    course::StageGoal goal, bool bonus = false) {
    course::Stage s;
    s.id = std::move(id);
    s.goal = goal;
    s.bonus = bonus;
    for (const auto& block : blocks) {
        std::vector<course::StageItem> items;
        for (const auto& text : block)
            items.push_back({text, "", std::nullopt, std::nullopt});
        s.blocks.push_back(items);
    }
    return s;
}

state::SessionEntry session(int chars, double accuracy, double wpm) {
    state::SessionEntry e;
    e.kind = "koch";
    e.chars = chars;
    e.accuracy = accuracy;
    e.wpm = wpm;
    return e;
}

} // namespace

TEST(RankingScore, WeightsAreThePublishedOnes) {
    EXPECT_EQ(online::rankingWeights.rx, 10);
    EXPECT_EQ(online::rankingWeights.tx, 15);
    EXPECT_EQ(online::rankingWeights.stage, 250);
    EXPECT_EQ(online::rankingWeights.exam, 1000);
}

// From 5 to 40 wpm the factor is wpm / 10, so 13 gives 1.3. Zero and NaN mean no known speed and
// give 1, while a negative speed is held to the lower bound like a slow one.
TEST(RankingScore, SpeedFactorClampsBetweenHalfAndFour) {
    const struct {
        double wpm, factor;
    } cases[] = {{0, 1},    {3, 0.5}, {5, 0.5}, {7, 0.7},  {10, 1}, {13, 1.3},
                 {25, 2.5}, {40, 4},  {60, 4},  {-5, 0.5}, {NAN, 1}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(speedFactor(c.wpm), c.factor) << c.wpm;
}

TEST(RankingScore, AddsTrailPracticeStagesAndExam) {
    const std::vector<course::Stage> stages{
        stage("letras", {{"E", "T"}, {"A"}}, {3, 2}),
        stage("vazia", {{}}, {1, 1}),
        stage("numeros", {{"5"}}, {3, 2}),
        stage("abreviacoes", {{"QTH"}}, {2, 1}, true),
    };
    state::ProgressRecord p;
    p.items["letras"]["E"] = {7, 2, 0, 0};        // above the rx goal: counts 3 x 10 + 2 x 15 = 60
    p.items["letras"]["T"] = {1, 0, 0, 0};        // 10; A has no counters, so the stage is not done
    p.items["numeros"]["5"] = {3, 5, 0, 0};       // 30 + 30, done
    p.items["abreviacoes"]["QTH"] = {2, 1, 4, 4}; // 20 + 15, done: the bonus stage counts too
    p.items["vazia"]["X"] = {9, 9, 0, 0};         // not an item of any stage: ignored
    p.sessions = {
        session(100, 0.9, 20), // 180
        session(50, 1.2, 5),   // accuracy held at 1, half speed: 25
        session(-10, 1, 30),   // no characters: 0
        session(3, 0.5, 0),    // no speed counts as 10 wpm: 1.5
        session(1, 0.5, 13),   // 0.65
    };
    // Accuracy pools both pairs of counters over the characters: (8 + 1 + 1 + 0) right out of (10
    // + 2 + 2 + 0) gives 10 / 14.
    p.chars["E"] = {8, 10, 1, 2, {}};
    p.chars["T"] = {1, 2, 0, 0, {}};
    p.seconds = 1234.5;

    const online::RankingScore s = rankingScore(stages, p, true);
    // 60 + 10 + 60 + 35: the items of a stage still unfinished score too.
    EXPECT_EQ(s.course, 165);
    EXPECT_EQ(s.stagesDone, 2);
    EXPECT_EQ(s.stages, 500);
    EXPECT_EQ(s.practice, 207); // 207.15 rounded once, not 208 from rounding each session
    EXPECT_EQ(s.exam, 1000);
    ASSERT_TRUE(s.accuracy);
    EXPECT_DOUBLE_EQ(*s.accuracy, 10.0 / 14.0);
    EXPECT_EQ(s.seconds, 1235);
    EXPECT_EQ(s.score, 165 + 500 + 207 + 1000);

    EXPECT_EQ(rankingScore(stages, p, false).score, 165 + 500 + 207);
}

// A damaged progress record can hold any double: the figures stay within what an integer holds.
TEST(RankingScore, HugeStoredSecondsAreHeldToTheLargestFigure) {
    const std::vector<course::Stage> stages{stage("letras", {{"E"}}, {1, 1})};
    // Up to 2^53 a double holds every whole number exactly. Finite values beyond it are held there
    // with their sign; infinity and NaN have no usable size and become 0.
    const std::pair<double, std::int64_t> cases[] = {
        {1e300, std::int64_t(1) << 53},
        {-1e300, -(std::int64_t(1) << 53)},
        {3.6e79, std::int64_t(1) << 53},
        {123456789.4, 123456789},
        {std::numeric_limits<double>::infinity(), 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& [seconds, expected] : cases) {
        state::ProgressRecord p;
        p.seconds = seconds;
        EXPECT_EQ(rankingScore(stages, p, false).seconds, expected) << seconds;
    }
}

TEST(RankingScore, CompletingTheLastItemAddsTheStage) {
    const std::vector<course::Stage> stages{stage("letras", {{"E"}, {"T"}}, {3, 2})};
    state::ProgressRecord p;
    p.items["letras"]["E"] = {3, 2, 0, 0};
    // One tx short of the goal of 2, which keeps the stage open although E is complete.
    p.items["letras"]["T"] = {3, 1, 0, 0};
    EXPECT_EQ(rankingScore(stages, p, false).stagesDone, 0);
    p.items["letras"]["T"] = {3, 2, 0, 0};
    const online::RankingScore s = rankingScore(stages, p, false);
    EXPECT_EQ(s.stagesDone, 1);
    EXPECT_EQ(s.score, 2 * (30 + 30) + 250);
}

TEST(RankingScore, NothingRecordedGivesZeroAndNoAccuracy) {
    const online::RankingScore s = rankingScore({}, state::ProgressRecord{}, false);
    EXPECT_EQ(s, online::RankingScore{});
    EXPECT_FALSE(s.accuracy);

    // A stage without a single item is never complete, even with goals of zero.
    const std::vector<course::Stage> stages{stage("vazia", {{}}, {0, 0})};
    EXPECT_EQ(rankingScore(stages, state::ProgressRecord{}, false).stagesDone, 0);
}

TEST(RankingScore, CorruptCountersTakeNothingAway) {
    const std::vector<course::Stage> stages{stage("letras", {{"E"}}, {3, 2})};
    state::ProgressRecord p;
    // The negative rx counts as 0 instead of taking 400 points off, so 1 x 15 remains. A NaN or
    // negative accuracy likewise makes its session worth 0.
    p.items["letras"]["E"] = {-40, 1, 0, 0};
    p.sessions = {session(10, NAN, 20), session(10, -0.5, 20)};
    const online::RankingScore s = rankingScore(stages, p, false);
    EXPECT_EQ(s.course, 15);
    EXPECT_EQ(s.practice, 0);
}
