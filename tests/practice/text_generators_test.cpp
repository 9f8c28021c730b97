/*
 * Pins down the random text generators by controlling the numbers they draw. A constant source
 * gives the two ends and the middle of each list, while a scripted one fixes every draw in turn,
 * so the tests depend on the order of the draws as well as on the contents and sizes of the lists.
 * Checking that a script is used up catches a generator that draws too little. One test uses a
 * seeded engine instead, to see the callsign rules hold over many draws.
 */
#include "practice/generator_lists.h"
#include "practice/text_generators.h"
#include "scripted_source.h"

#include <gtest/gtest.h>
#include <random>
#include <regex>
#include <set>
#include <stdexcept>

using namespace ritmora::practice;
using namespace ritmora::practice::testing_support;

namespace {

// The callsign shape the course accepts: one to three letters or digits, a digit, up to four
// letters or digits, a final letter, and an optional "/" with one to four letters or digits.
bool hasCallsignShape(const std::string& call) {
    // The pattern is compiled once, on the first call, as the loop below calls this thousands of
    // times. regex_match needs the whole string to fit, so stray characters at either end are
    // refused.
    static const std::regex shape("[A-Z0-9]{1,3}[0-9][A-Z0-9]{0,4}[A-Z](/[A-Z0-9]{1,4})?");
    return std::regex_match(call, shape);
}

} // namespace

struct ConstantCase {
    // The same number answers every draw, so one value decides prefix, digit, suffix length and
    // letters alike: 0.0 takes the first of each, giving PY, 0, one letter, A.
    double value;
    const char* callsign;
    const char* qsoLine; // with the default own callsign
};

class ConstantSource : public ::testing::TestWithParam<ConstantCase> {};

TEST_P(ConstantSource, GivesTheExpectedCallsignAndLine) {
    const auto& c = GetParam();
    EXPECT_EQ(randomCallsign(constantSource(c.value)), c.callsign);
    EXPECT_EQ(randomQsoLine(constantSource(c.value)), c.qsoLine);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConstantSource,
    ::testing::Values(ConstantCase{0.0, "PY0A", "CQ CQ CQ DE PY0A PY0A K"},
                      ConstantCase{0.999, "VU9ZZZ", "VU9ZZZ DE QQ4ZTK R TU 5NN BK"},
                      // prefix 21 of 43 (EA), digit 5, two letters N: the fourth template.
                      ConstantCase{0.5, "EA5NN", "RIG TS590 PWR 60W = WX SUNNY ES WARM ="}));

TEST(RandomQsoLine, UsesTheGivenOwnCallsign) {
    // Same draws as the 0.999 case above; only the learner's callsign differs, so passing it must
    // not use up a number.
    EXPECT_EQ(randomQsoLine(constantSource(0.999), "PU2ABC"), "VU9ZZZ DE PU2ABC R TU 5NN BK");
}

// Each template with a scripted source: the other callsign first (prefix, digit, suffix
// length, letters), then the template, then its own parts left to right, and nothing more.
struct TemplateCase {
    const char* name;
    // Begins after the six draws of the other callsign. Templates without parts of their own need
    // just the template choice.
    std::vector<double> afterCallsign; // template choice, then the template's parts
    const char* expected;
};

class QsoTemplates : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(QsoTemplates, FillsTheChosenTemplateInOrder) {
    // slot(k, n) stands for a draw that picks entry k of n, counted from 0. slot(2, 3) is
    // therefore the third suffix length, three letters, and exactly three letter draws have to
    // follow it. Another length would shift every later number.
    std::vector<double> script{slot(38, 43), slot(7, 10), slot(2, 3),
                               slot(0, 26),  slot(1, 26), slot(2, 26)}; // ZL7ABC
    script.insert(script.end(), GetParam().afterCallsign.begin(), GetParam().afterCallsign.end());
    ScriptedSource scripted(script);
    // The learner's callsign is given, so it takes nothing from the script.
    EXPECT_EQ(randomQsoLine(scripted.source(), "PY2XYZ"), GetParam().expected);
    // A wrong order may still give a plausible line; a leftover number shows that a part was not
    // drawn.
    EXPECT_EQ(scripted.remaining(), 0u) << "drew fewer numbers than the template needs";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QsoTemplates,
    ::testing::Values(
        TemplateCase{"cq", {slot(0, 7)}, "CQ CQ CQ DE ZL7ABC ZL7ABC K"},
        TemplateCase{
            "answer", {slot(1, 7)}, "PY2XYZ DE ZL7ABC GM OM TNX FER CALL UR RST 5NN 5NN ="},
        // Two independent names, MARY then LUIZ, and the city TOKYO.
        TemplateCase{"name_qth",
                     {slot(2, 7), slot(1, 12), slot(10, 12), slot(6, 10)},
                     "NAME MARY LUIZ = QTH TOKYO = HW CPY? PY2XYZ DE ZL7ABC KN"},
        TemplateCase{"same_name_twice",
                     {slot(2, 7), slot(11, 12), slot(11, 12), slot(0, 10)},
                     "NAME RITA RITA = QTH SAO PAULO = HW CPY? PY2XYZ DE ZL7ABC KN"},
        TemplateCase{"rig_lowest_power",
                     {slot(3, 7), slot(0, 6), 0.0},
                     "RIG IC7300 PWR 10W = WX SUNNY ES WARM ="},
        TemplateCase{"rig_highest_power",
                     {slot(3, 7), slot(5, 6), 0.999},
                     "RIG IC705 PWR 100W = WX SUNNY ES WARM ="},
        TemplateCase{"closing", {slot(4, 7)}, "TNX FER FB QSO = 73 ES GL = PY2XYZ DE ZL7ABC <SK>"},
        TemplateCase{"qrz", {slot(5, 7)}, "QRZ? DE ZL7ABC K"},
        TemplateCase{"reply", {slot(6, 7)}, "ZL7ABC DE PY2XYZ R TU 5NN BK"}),
    [](const auto& info) { return info.param.name; });

TEST(RandomCallsign, AlwaysHasTheCallsignShapeAndCoversEveryPrefix) {
    // A fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937 engine(20261220);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const ritmora::text::RandomSource random = [&] { return uniform(engine); };
    std::set<std::size_t> suffixLengths;
    std::set<std::string> prefixes;
    // With 43 prefixes, 5000 draws give each one about 116 chances, so a missing prefix points to
    // the generator and not to luck.
    for (int i = 0; i < 5000; ++i) {
        const std::string call = randomCallsign(random);
        ASSERT_TRUE(hasCallsignShape(call)) << call;
        // Splitting at the first digit relies on prefixes made of letters alone. PY0A has its
        // digit at 2, which leaves the prefix PY and a suffix of 4 - 2 - 1 = 1 letter.
        const auto digit = call.find_first_of("0123456789");
        prefixes.insert(call.substr(0, digit));
        suffixLengths.insert(call.size() - digit - 1);
    }
    // Comparing sizes is enough only while the prefix list has no duplicates, as the set would
    // fold them into one.
    EXPECT_EQ(prefixes.size(), callsignPrefixes.size());
    EXPECT_EQ(suffixLengths, (std::set<std::size_t>{1, 2, 3}));
}

TEST(RandomWords, DrawsIndependentlyAndJoinsWithSingleBlanks) {
    EXPECT_EQ(randomWords(practiceAbbreviations, 2, constantSource(0)), "CQ CQ");
    EXPECT_EQ(randomWords(portugueseWords, 1, constantSource(0.999)), "AGORA");
    // The slots name positions in a list of 83 words: 82 is the last, SOON, and 0 the first, THE.
    // Adding, removing or reordering words changes what these draws select.
    ScriptedSource scripted({slot(82, 83), slot(0, 83), slot(73, 83)});
    EXPECT_EQ(randomWords(englishWords, 3, scripted.source()), "SOON THE POWER");
    // No words gives an empty string, with no stray blank.
    EXPECT_EQ(randomWords(englishWords, 0, constantSource(0)), "");
}

struct GroupCase {
    const char* characters;
    int length;
    // One number per character; empty for length 0, where nothing may be drawn.
    std::vector<double> script;
    const char* expected;
};

class RandomGroup : public ::testing::TestWithParam<GroupCase> {};

TEST_P(RandomGroup, DrawsEachCharacterFromTheSet) {
    const auto& c = GetParam();
    ScriptedSource scripted(c.script);
    // Each number times the set's size, rounded down, is the index: with KMU, 0.4 gives 1.2 and so
    // M, while 0.7 gives 2.1 and so U.
    EXPECT_EQ(randomGroup(c.characters, c.length, scripted.source()), c.expected);
    EXPECT_EQ(scripted.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomGroup,
                         ::testing::Values(GroupCase{"0123456789",
                                                     5,
                                                     {0, 0, 0.95, 0.5, 0.05},
                                                     "00950"}, // leading zeros stay
                                           GroupCase{"KMU", 4, {0, 0.4, 0.7, 0.999}, "KMUU"},
                                           GroupCase{"KMU", 0, {}, ""},
                                           // Characters are code points, never bytes of one.
                                           GroupCase{"ÇÃ", 3, {0.9, 0.1, 0.6}, "ÃÇÃ"}));

// A well-behaved source stays below 1. For exactly 1.0 the index would be one past the end, and
// for a negative number before the start, so both are held to the nearest entry.
TEST(PickOne, StaysInsideTheListForAStraySourceAndRefusesAnEmptyList) {
    EXPECT_EQ(pickOne(qsoRigs, constantSource(1.0)), "IC705");
    EXPECT_EQ(pickOne(qsoRigs, constantSource(-0.2)), "IC7300");
    // An empty list has no entry to fall back on, so it throws; a group from an empty character
    // set does the same.
    EXPECT_THROW(pickOne(std::span<const std::string_view>{}, constantSource(0)),
                 std::invalid_argument);
    EXPECT_THROW(randomGroup("", 3, constantSource(0)), std::invalid_argument);
}
