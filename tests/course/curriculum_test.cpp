/*
 * Table-driven checks of the course's pure functions: which stages a callsign and a name produce,
 * how those two inputs are validated and reduced, which practice entries a block offers, and which
 * letters count as relatives of another. Personal stages depend on the two input checks, since a
 * stage appears just when its input passes. The pool tests read the built-in stages through
 * references and copy one where they need different data. Many expectations fix order as well as
 * content, so reordering the curriculum's entries changes results here.
 */
#include "course/curriculum.h"
#include "course/letter_relatives.h"
#include "course/personal_stages.h"
#include "course/practice_pool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ritmora::course {
namespace {

using ::testing::ElementsAre;

// Reduces the stages to their ids in list order, so one comparison covers both which stages exist
// and where they stand.
std::vector<std::string> ids(const std::vector<Stage>& stages) {
    std::vector<std::string> out;
    for (const Stage& stage : stages)
        out.push_back(stage.id);
    return out;
}

TEST(BuildStages, PersonalStagesFollowTheLearnersInput) {
    struct Case {
        const char* callsign;
        const char* name;
        std::vector<std::string> ids;
    };
    // The rows cover both inputs absent, both present, and each one failing alone. "PU2" has no
    // letters after its digit, so the callsign stage drops out, and "A" is too short to give a
    // name word, so the name stage does. The other stages keep their relative order.
    const Case cases[] = {
        {"", "", {"alfabeto", "numeros", "codigos", "codigo-q", "sinais"}},
        {"pu2abc",
         "Ana",
         {"alfabeto", "numeros", "indicativo", "nome", "codigos", "codigo-q", "sinais"}},
        {"PU2", "José", {"alfabeto", "numeros", "nome", "codigos", "codigo-q", "sinais"}},
        {"PU2ABC", "A", {"alfabeto", "numeros", "indicativo", "codigos", "codigo-q", "sinais"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ids(buildStages(c.callsign, c.name)), c.ids) << c.callsign << " / " << c.name;
}

TEST(BuildStages, PersonalStagesCarryTheCallAndTheNameWord) {
    const std::vector<Stage> stages = buildStages("pu2abc", "Ana");
    // Index 2 is the callsign stage and index 3 the name stage only because both inputs are valid
    // here and two fixed stages come first.
    const Stage& call = stages[2];
    EXPECT_EQ(call.title, "Seu indicativo");
    EXPECT_EQ(call.subtitle, "PU2ABC");
    // This has to be an ASSERT, because the next check reads blocks[0].
    ASSERT_EQ(call.blocks.size(), 1u);
    EXPECT_THAT(call.blocks[0],
                ElementsAre(StageItem{"PU2ABC", "Seu indicativo de chamada", {}, {}}));
    EXPECT_EQ(call.goal, (StageGoal{5, 5}));
    EXPECT_EQ(call.hue, 32);
    // One expectation covers three optional parts: it fails as soon as any of them is set.
    EXPECT_FALSE(call.lessons || call.practice || call.bonus);

    const Stage& name = stages[3];
    EXPECT_EQ(name.title, "Seu nome");
    EXPECT_EQ(name.subtitle, "ANA");
    EXPECT_EQ(name.blurb,
              "Como os colegas vão te chamar no ar. Num contato o nome vem depois de OP: OP ANA.");
    EXPECT_THAT(name.blocks[0], ElementsAre(StageItem{"ANA", "Seu nome no ar", {}, {}}));
    EXPECT_EQ(name.goal, (StageGoal{5, 5}));
    EXPECT_EQ(name.hue, 52);

    // With "PU2" rejected there is no callsign stage, so the name stage moves up from index 3 to
    // index 2.
    EXPECT_EQ(buildStages("PU2", "José")[2].subtitle, "JOSE");
}

TEST(IsValidCallsign, AcceptsTheLicenceShapes) {
    // Case does not matter, and a suffix after the slash may have one or two characters but not
    // zero or five. Spaces are not trimmed, so a leading or trailing one makes the text invalid.
    // "PU2ABCDEF" fails on its six closing letters and "PU2ABC1" on its closing digit.
    const std::pair<const char*, bool> cases[] = {
        {"PU2ABC", true},   {"pu2abc", true},        {"PU2ABC/P", true},   {"A2A", true},
        {"1A2B", true},     {"22A", true},           {"QQ4ZTK", true},     {"PY1AA/MM", true},
        {"PU2", false},     {"2A", false},           {"ABCD1X", false},    {"PU2ABC1", false},
        {"", false},        {"PU2 ABC", false},      {" PU2ABC", false},   {"PU2ABC ", false},
        {"PU2ABC/", false}, {"PU2ABC/PPPPP", false}, {"PU2ABCDEF", false}, {"PÚ2ABC", false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(isValidCallsign(text), valid) << '"' << text << '"';
}

TEST(NameWord, TakesTheFirstWordWithoutAccents) {
    // Leading pieces without letters are skipped, so "123 Léo" gives LEO, while hyphens and
    // apostrophes inside a word are dropped and its parts joined. The result is cut to twelve
    // letters: the fourteen of "Maximilianoooo" become MAXIMILIANOO. A single letter counts as no
    // name, and ß turns into two letters.
    const std::pair<const char*, const char*> cases[] = {
        {"José da Silva", "JOSE"},
        {"  ana-maria", "ANAMARIA"},
        {"D'Ávila", "DAVILA"},
        {"Maximilianoooo", "MAXIMILIANOO"},
        {"X", ""},
        {"123", ""},
        {"", ""},
        {"123 Léo", "LEO"},
        {"Ç", ""},
        {"\tJoão\nPedro", "JOAO"},
        {"- Bia", "BIA"},
        {"Straße", "STRASSE"},
    };
    for (const auto& [name, word] : cases)
        EXPECT_EQ(nameWord(name), word) << '"' << name << '"';
}

TEST(PracticePool, SizesBlockByBlock) {
    // Each list holds one pool size per block, so its length also fixes the number of blocks in
    // the stage. Pointers avoid copying the stages, which works because the stage functions return
    // references.
    const std::pair<const Stage*, std::vector<std::size_t>> cases[] = {
        {&alfabetoStage(), {1, 21, 36, 27, 30, 24, 27}},
        // Ten groups use only 5, 0 and letters; the 28 of the last lesson include 59 and 57.
        {&numerosStage(), {10, 27, 28}},
        {&codigosStage(), {8, 10, 10, 12, 12, 11}},
        {&codigoQStage(), {12, 12, 12, 12, 12}},
    };
    for (const auto& [stage, sizes] : cases) {
        std::vector<std::size_t> got;
        for (std::size_t b = 0; b < stage->blocks.size(); ++b)
            got.push_back(practicePool(*stage, b).size());
        EXPECT_EQ(got, sizes) << stage->id;
    }
}

TEST(PracticePool, FirstLetterLessonOffersOnlyTe) {
    EXPECT_THAT(practicePool(alfabetoStage(), 0), ElementsAre("TE"));
}

TEST(PracticePool, CallsignsAreFreeWordsInPhrases) {
    // ElementsAre also fixes the order of the pool. Callsigns such as PY5AA are no items of the
    // stage, yet they do not keep a phrase out of the first block.
    EXPECT_THAT(practicePool(codigosStage(), 0),
                ElementsAre("CQ CQ DE QQ4ZTK K", "CQ DE PU2ABC K", "CQ CQ CQ DE PY5AA PY5AA K",
                            "QQ4ZTK DE PU2ABC K", "PSE K", "CQ PSE K", "PU2ABC DE QQ4ZTK PSE K",
                            "DE PY1AA K"));
}

TEST(PracticePool, PhraseWaitsUntilEveryCodeOfTheStageIsLearned) {
    // Tells whether "GE OM" is offered at a block. An entry needs all its codes learned and at
    // least one from the current block, so it can appear and later vanish again.
    auto has = [](std::size_t block) {
        const auto pool = practicePool(codigosStage(), block);
        return std::find(pool.begin(), pool.end(), "GE OM") != pool.end();
    };
    EXPECT_FALSE(has(1)); // GE is current but OM comes in the fifth lesson
    EXPECT_FALSE(has(3));
    EXPECT_TRUE(has(4));
    EXPECT_FALSE(has(5)); // no code of the last lesson in it
}

TEST(PracticePool, KnownLettersMakeNumberGroupsWithLettersEligible) {
    // Letters such as N and W are accepted in the first digit block because the letters count as
    // known by then. That first pool is checked in full, the last one just for a single entry that
    // mixes letters with an 8.
    const auto first = practicePool(numerosStage(), 0);
    EXPECT_THAT(first,
                ElementsAre("5NN", "50", "500", "5000", "505", "50W", "5W", "05", "5050", "00"));
    const auto last = practicePool(numerosStage(), 2);
    EXPECT_NE(std::find(last.begin(), last.end(), "PR8KW"), last.end());
}

TEST(PracticePool, RepeatedPoolEntriesAreOfferedOnce) {
    // The stage is copied so the replaced pool stays local to this test. At block 0 only T and E
    // are known: "TEA" is dropped for its A, the second "TE" as a duplicate, and the rest keep the
    // order of their first appearance.
    Stage stage = alfabetoStage();
    stage.practice->pool = {"TE", "ET", "TE", "EEE", "TEA"};
    EXPECT_THAT(practicePool(stage, 0), ElementsAre("TE", "ET", "EEE"));
}

TEST(PracticePool, StagesWithoutPracticeGiveNothing) {
    EXPECT_TRUE(practicePool(sinaisStage(), 0).empty());
    EXPECT_TRUE(practicePool(sinaisStage(), 1).empty());
    EXPECT_TRUE(practicePool(bonusStage(), 0).empty());
    // The stage has seven blocks, 0 to 6, so index 7 is one past the end. It gives an empty pool
    // and does not throw.
    EXPECT_TRUE(practicePool(alfabetoStage(), 7).empty()); // past the last block
}

// The mirror swaps dits and dahs, the reverse reads the pattern backwards. L is .-.. so its mirror
// is -.-- (Y) and its reverse ..-. (F). For A, .-, both operations give N, which is listed only as
// the mirror. A pattern that reads the same both ways has no reverse either. Both relations are
// symmetric, so changing one row means changing its partner's.
TEST(LetterRelatives, MirrorAndReverseOfEveryLetterAndDigit) {
    // character, mirror, reverse ("" for absent)
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"A", "N", ""},  {"B", "J", "V"}, {"C", "", ""},   {"D", "W", "U"}, {"E", "T", ""},
        {"F", "Q", "L"}, {"G", "U", "W"}, {"H", "", ""},   {"I", "M", ""},  {"J", "B", ""},
        {"K", "R", ""},  {"L", "Y", "F"}, {"M", "I", ""},  {"N", "A", ""},  {"O", "S", ""},
        {"P", "X", ""},  {"Q", "F", "Y"}, {"R", "K", ""},  {"S", "O", ""},  {"T", "E", ""},
        {"U", "G", "D"}, {"V", "", "B"},  {"W", "D", "G"}, {"X", "P", ""},  {"Y", "L", "Q"},
        {"Z", "", ""},   {"0", "5", ""},  {"1", "6", "9"}, {"2", "7", "8"}, {"3", "8", "7"},
        {"4", "9", "6"}, {"5", "0", ""},  {"6", "1", "4"}, {"7", "2", "3"}, {"8", "3", "2"},
        {"9", "4", "1"},
    };
    // Turns the table's "" into an absent value, which differs from an optional holding an empty
    // string.
    auto opt = [](const char* s) { return *s ? std::optional<std::string>(s) : std::nullopt; };
    for (const auto& [c, mirror, reverse] : cases)
        EXPECT_EQ(letterRelatives(c), (LetterRelatives{opt(mirror), opt(reverse)})) << c;
}

TEST(LetterRelatives, OnlySingleLettersAndDigitsHaveThem) {
    // Lower-case "a" is among the texts without relatives, so the lookup does not fold case and
    // callers must pass capitals.
    for (const char* text : {"CQ", "<SK>", "?", "/", "=", "", "a", "É"})
        EXPECT_EQ(letterRelatives(text), LetterRelatives{}) << text;
}

} // namespace
} // namespace ritmora::course
