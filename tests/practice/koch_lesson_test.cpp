#include "practice/koch_lesson.h"
#include "scripted_source.h"
#include "state/progress_queries.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

using namespace ritmora::practice;
using namespace ritmora::practice::testing_support;
using Characters = std::vector<std::string>;

namespace {

std::string joined(const Characters& characters) {
    std::string text;
    for (const auto& c : characters)
        text += c;
    return text;
}

// A source that walks the middles of `steps` equal slots of [0, 1) over and over, so the
// number of draws landing on each character is exactly proportional to its weight.
ritmora::text::RandomSource sweep(int steps) {
    return [steps, k = 0]() mutable { return slot(k++ % steps, steps); };
}

std::map<std::string, int> countDraws(const KochChooser& chooser, int draws) {
    std::map<std::string, int> counts;
    for (int i = 0; i < draws; ++i)
        ++counts[chooser()];
    return counts;
}

const ErrorRate neverHeard = [](std::string_view) { return 0.5; };

} // namespace

TEST(KochCharacters, GrowsOneCharacterPerLessonWithinTheKochOrder) {
    EXPECT_EQ(maxKochLesson, 40);
    EXPECT_EQ(kochCharacters(1), (Characters{"K", "M"}));
    EXPECT_EQ(kochCharacters(2), (Characters{"K", "M", "U"}));
    EXPECT_EQ(joined(kochCharacters(14)), "KMURESNAPTLWI.J");
    EXPECT_EQ(joined(kochCharacters(maxKochLesson)), ritmora::morse::kochOrder);
    // A stored lesson out of range still gives a playable set.
    EXPECT_EQ(kochCharacters(0), kochCharacters(1));
    EXPECT_EQ(kochCharacters(-3), kochCharacters(1));
    EXPECT_EQ(kochCharacters(99), kochCharacters(maxKochLesson));
}

// Lesson 1: K and M weigh 2.5 each and M gets no bonus, so r = 0.5 x 5 lands exactly on
// the end of K (chosen: nothing left) and 0.45 stays on K (with a bonus it would be M).
TEST(KochPicker, TwoCharactersShareEvenlyWithoutBonus) {
    ScriptedSource scripted({0.0, 0.45, 0.5, 0.5001, 0.999});
    const auto chooser = kochPicker(kochCharacters(1), neverHeard, scripted.source());
    EXPECT_EQ(chooser(), "K");
    EXPECT_EQ(chooser(), "K");
    EXPECT_EQ(chooser(), "K");
    EXPECT_EQ(chooser(), "M");
    EXPECT_EQ(chooser(), "M");
}

struct WeightCase {
    const char* name;
    int lesson;
    std::map<std::string, std::vector<int>> recent; // per character, 1 right, 0 wrong
    std::map<std::string, int> expectedPer900;
};

class KochWeights : public ::testing::TestWithParam<WeightCase> {};

// The weights come from the real progress record: fewer than three results count as 0.5.
TEST_P(KochWeights, DrawsInProportionToWeight) {
    const auto& c = GetParam();
    ritmora::state::ProgressRecord progress;
    for (const auto& [ch, recent] : c.recent)
        progress.chars[ch].recent = recent;
    const ErrorRate rate = [&](std::string_view ch) {
        return ritmora::state::charErrorRate(progress, ch);
    };
    const auto chooser = kochPicker(kochCharacters(c.lesson), rate, sweep(900));
    EXPECT_EQ(countDraws(chooser, 900), c.expectedPer900);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KochWeights,
    ::testing::Values(
        // 2.5 + 2.5 + (2.5 + 1.5): the newest character U gets the bonus.
        WeightCase{"lesson2_unheard", 2, {}, {{"K", 250}, {"M", 250}, {"U", 400}}},
        // K always right weighs 1, M always wrong 4, U unheard 2.5 + 1.5.
        WeightCase{"lesson2_mixed",
                   2,
                   {{"K", {1, 1, 1}}, {"M", {0, 0, 0}}},
                   {{"K", 100}, {"M", 400}, {"U", 400}}},
        // Two results are not enough to judge: M still weighs 2.5.
        WeightCase{
            "lesson1_too_few", 1, {{"M", {0, 0}}, {"K", {1, 1, 1}}}, {{"K", 257}, {"M", 643}}}),
    [](const auto& info) { return info.param.name; });

TEST(KochPicker, FallsBackToTheLastCharacterAndRefusesAnEmptySet) {
    // A stray source at 1 or above runs past every weight.
    const auto chooser = kochPicker({"K", "M"}, neverHeard, constantSource(1.0));
    EXPECT_EQ(chooser(), "M");
    EXPECT_THROW(kochPicker({}, neverHeard, constantSource(0)), std::invalid_argument);
}

TEST(KochGroups, MakesCountGroupsOfSizeCharacters) {
    const KochChooser abc = [k = 0]() mutable { return std::string(1, char('A' + k++ % 3)); };
    EXPECT_EQ(kochGroups(abc, 3, 2), "AB CA BC");
    const KochChooser k = [] { return std::string("K"); };
    const std::string defaults = kochGroups(k, 15, 5);
    EXPECT_EQ(std::count(defaults.begin(), defaults.end(), 'K'), 75);
    EXPECT_EQ(std::count(defaults.begin(), defaults.end(), ' '), 14);
    EXPECT_EQ(kochGroups(k, 0, 5), "");
}
