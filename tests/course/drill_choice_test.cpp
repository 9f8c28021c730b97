/*
 * Checks the random choices behind the drills: how much weight an item gets, how a draw picks an
 * item by weight, how a list is shuffled and how a near-miss of a text is made. Randomness always
 * comes in as a function returning a number from 0 towards 1. The tests pass a constant to hit
 * exact boundaries and a seeded engine to check properties over many draws. Weights feed the item
 * choice, so a change to the weight rule also moves the boundaries used there.
 */
#include "course/drill_choice.h"
#include "course/look_alike.h"

#include <gtest/gtest.h>
#include <map>
#include <random>

namespace ritmora::course {
namespace {

using state::ItemStats;
using state::ProgressRecord;

// A source that gives the same value on every call, which makes the result of a choice computable
// by hand.
RandomSource constant(double value) {
    return [value] { return value; };
}

// The engine sits behind a shared pointer so that copies of the source advance one common
// sequence. Captured by value, each copy would start again from the same state, and the lambda
// could not change it without being mutable.
RandomSource seeded(unsigned seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); };
}

// Three items in one block, with a goal of three correct receptions and two correct transmissions.
// The weights expected below depend on these numbers.
Stage drillStage() {
    Stage stage;
    stage.id = "teste";
    stage.goal = {3, 2};
    stage.blocks = {{{"A", "", {}, {}}, {"B", "", {}, {}}, {"C", "", {}, {}}}};
    return stage;
}

TEST(DrillWeight, ShortfallAndMissesInTheDrilledDirection) {
    struct Case {
        ItemStats stats;
        Direction direction;
        double weight;
    };
    // The stats are receptions right, transmissions right, reception misses, transmission misses.
    // The expected weights fit 0.4 + 1.5 per missing success + 0.5 per miss, with at most four
    // misses counted. The first row gives 0.4 + 4.5 + 2.0 = 6.9, and the fifth, for sending, 0.4 +
    // 3.0 + 0.5 = 3.9. The 0.4 keeps learned items in the draw.
    const Case cases[] = {
        {{0, 0, 4, 0}, Direction::Rx, 6.9}, // all three recognitions missing, four misses
        {{0, 0, 9, 0}, Direction::Rx, 6.9}, // misses count up to four
        {{3, 2, 0, 0}, Direction::Rx, 0.4}, // learned, never missed
        {{5, 0, 0, 1}, Direction::Rx, 0.4}, // beyond the goal is no negative shortfall
        {{5, 0, 3, 1}, Direction::Tx, 3.9}, // tx: 2 short, one tx miss
        {{1, 1, 0, 0}, Direction::Tx, 1.9},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(drillWeight(c.stats, StageGoal{3, 2}, c.direction), c.weight);
}

TEST(PickDrillItem, WalksTheWeightsInListOrder) {
    const Stage stage = drillStage();
    const auto& items = stage.blocks[0];
    ProgressRecord progress;
    progress.items["teste"]["A"] = {3, 2, 0, 0}; // 0.4
    progress.items["teste"]["B"] = {0, 0, 4, 0}; // 6.9
    progress.items["teste"]["C"] = {3, 2, 0, 0}; // 0.4, total 7.7
    // A draw is scaled by the total of 7.7 and walked through the list: A covers up to 0.4, B up
    // to 7.3, C the rest. So 0.06 lands at 0.462, in B, and 0.95 at 7.315, in C. The two draws
    // reduced by 1e-9 sit just below a boundary and must still pick the item before it.
    const std::pair<double, const char*> draws[] = {{0.0, "A"},  {0.4 / 7.7 - 1e-9, "A"},
                                                    {0.06, "B"}, {7.3 / 7.7 - 1e-9, "B"},
                                                    {0.95, "C"}, {0.999999, "C"}};
    for (const auto& [r, text] : draws)
        EXPECT_EQ(
            pickDrillItem(items, stage, progress, Direction::Rx, std::nullopt, constant(r)).text,
            text)
            << r;
}

TEST(PickDrillItem, NeverRepeatsTheItemJustDrilled) {
    const Stage stage = drillStage();
    const auto& items = stage.blocks[0];
    // With no progress the three items weigh the same, so leaving one out splits the range evenly
    // between the other two. The draws include both ends, where the excluded first or last item
    // would otherwise be picked.
    for (double r : {0.0, 0.3, 0.5, 0.999999}) {
        EXPECT_NE(pickDrillItem(items, stage, {}, Direction::Tx, "A", constant(r)).text, "A") << r;
        EXPECT_NE(pickDrillItem(items, stage, {}, Direction::Tx, "C", constant(r)).text, "C") << r;
    }
    // A source that reaches 1 (or rounding) falls back to the last item that has weight.
    EXPECT_EQ(pickDrillItem(items, stage, {}, Direction::Tx, "C", constant(1.0)).text, "B");
}

TEST(PickDrillItem, ASingleItemIsReturnedEvenWhenJustDrilled) {
    Stage stage = drillStage();
    // One item is left, so the rule against repeats has to give way, or there would be nothing to
    // return.
    stage.blocks[0].resize(1);
    EXPECT_EQ(pickDrillItem(stage.blocks[0], stage, {}, Direction::Rx, "A", constant(0.5)).text,
              "A");
    EXPECT_THROW(pickDrillItem({}, stage, {}, Direction::Rx, std::nullopt, constant(0.5)),
                 std::invalid_argument);
}

// The shuffle walks from the last position down. With draws of 0, {1, 2, 3} becomes {3, 2, 1} and
// then {2, 3, 1}.
TEST(Shuffle, FisherYatesOrderAndUniformity) {
    // With every draw 0, each step swaps position i with 0.
    EXPECT_EQ(shuffle(std::vector<int>{1, 2, 3}, constant(0)), (std::vector<int>{2, 3, 1}));
    // Draws just below 1 pick position i itself at each step, so nothing moves.
    EXPECT_EQ(shuffle(std::vector<int>{1, 2, 3}, constant(0.999999)), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(shuffle(std::vector<int>{}, constant(0.5)).empty());

    // Each of the six orders of three elements comes up about equally often.
    std::map<std::vector<int>, int> counts;
    // One source serves all runs. Creating it inside the loop would repeat the same shuffle 60000
    // times.
    const RandomSource random = seeded(7);
    const int runs = 60000;
    for (int i = 0; i < runs; ++i)
        ++counts[shuffle(std::vector<int>{1, 2, 3}, random)];
    ASSERT_EQ(counts.size(), 6u);
    // Each order is expected 10000 times. The standard deviation is about 91, so a margin of 400
    // tolerates chance but not a biased swap.
    for (const auto& [order, count] : counts)
        EXPECT_NEAR(count, runs / 6, 400) << order[0] << order[1] << order[2];
}

TEST(LookAlikeText, ChangesExactlyOneCharacterOfItsKind) {
    const RandomSource random = seeded(11);
    for (const std::string text : {"PU2ABC/P", "QQ4ZTK", "ANA", "A2", "JOSE"}) {
        for (int i = 0; i < 300; ++i) {
            const std::string alike = lookAlikeText(text, random);
            // An ASSERT, because the loop below indexes both strings with the same position.
            ASSERT_EQ(alike.size(), text.size());
            int differences = 0;
            for (std::size_t p = 0; p < text.size(); ++p) {
                if (alike[p] == text[p])
                    continue;
                ++differences;
                // The slash separates parts of a callsign and must stay where it is.
                EXPECT_NE(text[p], '/');
                // A digit may only become a digit and a letter only a capital letter, so the shape
                // of the text survives.
                const bool digit = text[p] >= '0' && text[p] <= '9';
                EXPECT_EQ(alike[p] >= '0' && alike[p] <= '9', digit) << text << " " << alike;
                EXPECT_TRUE(digit || (alike[p] >= 'A' && alike[p] <= 'Z')) << alike;
            }
            EXPECT_EQ(differences, 1) << text << " " << alike;
        }
    }
}

TEST(LookAlikeText, EndsEvenWithAStuckSource) {
    // Position 0 and letter A every time: "A" can never change by drawing.
    EXPECT_EQ(lookAlikeText("A", constant(0)), "B");
    // The highest draw points at the end of the alphabet, where Z already is. Only the length is
    // checked, so the replacement letter is left open.
    EXPECT_EQ(lookAlikeText("/Z", constant(0.999999)).size(), 2u);
    // A text without a letter or digit has nothing that can change, and that is reported by an
    // exception, not by returning the text unchanged.
    EXPECT_THROW(lookAlikeText("/", constant(0)), std::invalid_argument);
    EXPECT_THROW(lookAlikeText("", constant(0)), std::invalid_argument);
}

} // namespace
} // namespace ritmora::course
