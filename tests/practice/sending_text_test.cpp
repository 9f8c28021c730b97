/*
 * Checks the text chosen for sending practice: how each source maps to its stored value and label,
 * what it yields for given settings, and how the learner's own text is cleaned. Random numbers
 * come from a constant or scripted source, so every draw is fixed and the expected text can be
 * written out in full. The parameterised suite covers the sources that draw; the own text, which
 * draws nothing, has a test of its own.
 */
#include "practice/sending_text.h"
#include "scripted_source.h"

#include <gtest/gtest.h>
#include <set>

using namespace ritmora::practice;
using namespace ritmora::practice::testing_support;
using ritmora::state::Settings;

TEST(SendingSources, DisplayOrderAndValuesRoundTrip) {
    std::vector<std::string_view> values;
    for (const auto& option : sendingSources) {
        values.push_back(option.value);
        EXPECT_EQ(sendingSourceFromValue(option.value), option.source);
        EXPECT_EQ(sendingSourceOption(option.source).label, option.label);
    }
    EXPECT_EQ(values,
              (std::vector<std::string_view>{"radio", "indicativos", "qso", "portugues", "ingles",
                                             "koch", "letras", "numeros", "livre"}));
    EXPECT_EQ(sendingSourceOption(SendingSource::Livre).label, "Meu texto");
    // The lookup is case-sensitive: "radio" is known, "Radio" is not, and an unknown value gives
    // an empty optional, not a default source.
    EXPECT_EQ(sendingSourceFromValue("Radio"), std::nullopt);
}

struct SendingCase {
    // Becomes the suffix of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    SendingSource source;
    double value; // the constant random source
    Settings settings;
    const char* expected;
};

namespace {

Settings with(int kochLesson, int groupSize, std::string myCall = {}) {
    Settings settings;
    settings.kochLesson = kochLesson;
    settings.groupSize = groupSize;
    settings.myCall = std::move(myCall);
    return settings;
}

} // namespace

class SendingTextBySource : public ::testing::TestWithParam<SendingCase> {};

TEST_P(SendingTextBySource, ReadsTheSettingsAndDrawsFromTheRightList) {
    const auto& c = GetParam();
    // The own text is passed along to show that the drawing sources leave it out of their result.
    EXPECT_EQ(sendingText(c.source, "unused", c.settings, constantSource(c.value)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SendingTextBySource,
    ::testing::Values(
        // Lesson 3 holds K M U R: the top of the source lands on its newest character.
        SendingCase{"koch_lesson3_top", SendingSource::Koch, 0.999, with(3, 4), "RRRR"},
        SendingCase{"koch_lesson1_bottom", SendingSource::Koch, 0.0, with(1, 2), "KK"},
        SendingCase{"letras", SendingSource::Letras, 0.999, with(1, 6), "ZZZZZZ"},
        SendingCase{"numeros", SendingSource::Numeros, 0.0, with(1, 8), "00000000"},
        SendingCase{"radio", SendingSource::Radio, 0.999, with(1, 5), "INFO INFO"},
        SendingCase{"ingles", SendingSource::Ingles, 0.0, with(1, 5), "THE THE"},
        SendingCase{"portugues", SendingSource::Portugues, 0.999, with(1, 5), "AGORA"},
        SendingCase{"indicativos", SendingSource::Indicativos, 0.0, with(1, 5), "PY0A"},
        SendingCase{"qso_own_call", SendingSource::Qso, 0.999, with(1, 5, "PU2ABC"),
                    "VU9ZZZ DE PU2ABC R TU 5NN BK"},
        SendingCase{"qso_no_call", SendingSource::Qso, 0.999, with(1, 5),
                    "VU9ZZZ DE QQ4ZTK R TU 5NN BK"}),
    [](const auto& info) { return info.param.name; });

TEST(SendingText, OwnTextIsTrimmedAndUpperCasedWithoutDrawing) {
    const ritmora::text::RandomSource mustNotDraw = [] {
        ADD_FAILURE() << "the own text needs no random draw";
        return 0.0;
    };
    const Settings settings;
    // Blanks and line breaks go at the ends only; the single blanks between the words stay.
    EXPECT_EQ(sendingText(SendingSource::Livre, "  cq de pu2abc\n", settings, mustNotDraw),
              "CQ DE PU2ABC");
    // Upper-casing must reach accented letters too, which take more than one byte in UTF-8.
    EXPECT_EQ(sendingText(SendingSource::Livre, "olá", settings, mustNotDraw), "OLÁ");
    // Text with nothing left after trimming falls back to "CQ", the same as empty text.
    EXPECT_EQ(sendingText(SendingSource::Livre, " \t ", settings, mustNotDraw), "CQ");
    EXPECT_EQ(sendingText(SendingSource::Livre, "", settings, mustNotDraw), "CQ");
}

TEST(SendingText, KochGroupDrawsFromTheLessonCharacters) {
    // Lesson 5 has six characters, so each number times 6, rounded down, is an index: 0.1 gives 0
    // (K), 0.3 gives 1 (M), 0.5 gives 3 (R), 0.9 gives 5 (S). Eight numbers serve a group size of
    // 8.
    ScriptedSource scripted({0.1, 0.3, 0.5, 0.7, 0.9, 0.2, 0.4, 0.6});
    const std::string group =
        sendingText(SendingSource::Koch, "", with(5, 8), scripted.source()); // K M U R E S
    EXPECT_EQ(group, "KMRESMUR");
}

TEST(OwnText, StartsAsACallWithTheLearnersCallsign) {
    EXPECT_EQ(initialOwnText("PU2ABC"), "CQ CQ DE PU2ABC K");
    EXPECT_EQ(initialOwnText(""), "CQ CQ DE QQ4ZTK K");
    EXPECT_EQ(ownCallOrDefault("  "), "QQ4ZTK");
}
