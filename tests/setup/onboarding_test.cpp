/*
 * Checks the logic behind the welcome screens without showing them. What is typed passes the
 * callsign filter and is held in a draft, from which the preview, the note and the permission to
 * continue are worked out, and saving writes the draft into the settings. The paddle step is
 * checked as a value passed from one call to the next, since notePaddles returns the new state.
 * The expected texts are in Portuguese and are compared exactly or searched for fixed phrases.
 */
#include "setup/callsign_field.h"
#include "setup/onboarding.h"
#include "setup/paddle_test_step.h"

#include <gtest/gtest.h>

namespace ritmora::setup {
namespace {

using namespace state;

TEST(CallsignField, UpperCasesAndKeepsCallsignCharacters) {
    struct Case {
        const char* typed;
        std::optional<std::size_t> max;
        const char* kept;
    };
    // The limit counts the characters kept, not those typed: the 25 characters of "a-b-c-…-m" lose
    // their hyphens first and then give twelve letters. Without a limit all sixteen letters of the
    // last case stay.
    const Case cases[] = {
        {"ab1-cd 2", welcomeCallsignMaxLength, "AB1CD2"},
        {"pu2abc/p", welcomeCallsignMaxLength, "PU2ABC/P"},
        {"pé2ção", welcomeCallsignMaxLength, "P2O"}, // accented letters are not callsign letters
        {"  ", welcomeCallsignMaxLength, ""},
        {"abcdefghijklmnop", welcomeCallsignMaxLength, "ABCDEFGHIJKL"},
        {"a-b-c-d-e-f-g-h-i-j-k-l-m", welcomeCallsignMaxLength, "ABCDEFGHIJKL"},
        {"abcdefghijklmnop", std::nullopt, "ABCDEFGHIJKLMNOP"}, // the settings field
    };
    for (const Case& c : cases)
        EXPECT_EQ(filterCallsignInput(c.typed, c.max), c.kept) << c.typed;
}

// A stored callsign wins over having seen the welcome before, and a first visit starts with the
// switch off even when the callsign is empty. Opening a draft follows the same rule, as the two
// drafts below differ only in the stored callsign.
TEST(Onboarding, TheSwitchStartsOnOnlyWhenSeenAgainWithoutACallsign) {
    EXPECT_FALSE(initialNoCallsign(false, ""));
    EXPECT_FALSE(initialNoCallsign(true, "PU2ABC"));
    EXPECT_TRUE(initialNoCallsign(true, ""));

    Settings settings;
    settings.name = "Ana";
    EXPECT_EQ(openOnboarding(settings, true), (OnboardingDraft{"", "Ana", true}));
    settings.myCall = "PU2ABC";
    EXPECT_EQ(openOnboarding(settings, true), (OnboardingDraft{"PU2ABC", "Ana", false}));
}

TEST(Onboarding, ContinuePreviewAndNote) {
    const char* format = "Formato esperado: prefixo, número e sufixo — ex.: QQ4ZTK";
    const char* name = "Digite o seu nome para continuar.";
    struct Case {
        OnboardingDraft draft;
        bool canContinue;
        const char* preview;
        const char* note;
    };
    // The note appears later than the refusal: "PU" cannot continue but gets no note, while "PU2"
    // gets the format one. With the switch on, an empty callsign no longer matters and the name
    // needs more than a single letter or digits. The preview then shows the first name alone, in
    // capitals and without accents, so "  ana maria " gives "ANA".
    const Case cases[] = {
        {{"", "", false}, false, "", ""},
        {{"PU", "Ana", false}, false, "PU", ""}, // too short to judge yet
        {{"PU2", "Ana", false}, false, "PU2", format},
        {{"PU2ABC", "", false}, true, "PU2ABC", ""},
        {{"PU2ABC/P", "", false}, true, "PU2ABC/P", ""},
        {{"PU2ABC1", "", false}, false, "PU2ABC1", format},
        {{"PU2ABC", "José", true}, true, "JOSE", ""}, // with the switch on only the name counts
        {{"PU2ABC", "", true}, false, "", name},
        {{"", "1234", true}, false, "", name},
        {{"", "A", true}, false, "", name},
        {{"", "  ana maria ", true}, true, "ANA", ""},
    };
    for (const Case& c : cases) {
        const OnboardingDraft& d = c.draft;
        // The draft is printed after a failure because the three checks share one loop and would
        // not otherwise tell which case broke.
        EXPECT_EQ(canContinue(d), c.canContinue) << d.callsign << "|" << d.name << d.noCallsign;
        EXPECT_EQ(previewText(d), c.preview) << d.callsign << "|" << d.name << d.noCallsign;
        EXPECT_EQ(onboardingNote(d), c.note) << d.callsign << "|" << d.name << d.noCallsign;
    }
}

TEST(Onboarding, PreviewTokens) {
    // One token for each character shown, the stroke included, and accents are gone before the
    // split, so "João" gives J, O, A, O.
    EXPECT_EQ(previewTokens({"PU2ABC/P", "", false}),
              (std::vector<morse::Token>{"P", "U", "2", "A", "B", "C", "/", "P"}));
    EXPECT_EQ(previewTokens({"", "João", true}), (std::vector<morse::Token>{"J", "O", "A", "O"}));
    EXPECT_TRUE(previewTokens({"", "", false}).empty());
}

TEST(Onboarding, LeadNamesWhatTheLearnerTypes) {
    EXPECT_NE(onboardingLead(false).find("Digite o seu indicativo"), std::string::npos);
    EXPECT_NE(onboardingLead(false).find("assim como o seu nome."), std::string::npos);
    EXPECT_NE(onboardingLead(true).find("Digite o seu nome"), std::string::npos);
    // With the switch on, the text must not mention the callsign anywhere, not merely ask for the
    // name first.
    EXPECT_EQ(onboardingLead(true).find("indicativo"), std::string::npos);
}

TEST(Onboarding, SavingWritesTheIdentityAndKeepsTheRest) {
    Settings before;
    before.myCall = "PY1OLD";
    before.name = "Antigo";
    before.keyerWpm = 22;
    before.unlockAll = true;
    struct Case {
        OnboardingDraft draft;
        bool finish;
        const char* myCall;
        const char* name;
        bool onboarded;
    };
    // The callsign is stored as drafted, but the name loses the spaces and tabs around it while
    // keeping the one inside. Only the cases with finish set mark the learner as onboarded.
    const Case cases[] = {
        {{"PU2ABC", "  Ana Maria \t", false}, false, "PU2ABC", "Ana Maria", false},
        {{"PU2ABC", "Ana", false}, true, "PU2ABC", "Ana", true},
        {{"PU2ABC", "Ana", true}, true, "", "Ana", true}, // the switch drops the callsign
    };
    for (const Case& c : cases) {
        Settings settings = before;
        saveOnboarding(settings, c.draft, c.finish);
        // Built from the earlier settings with just three fields replaced, so comparing the whole
        // value also catches a save that touches keyerWpm, unlockAll or any other compared field.
        Settings expected = before;
        expected.myCall = c.myCall;
        expected.name = c.name;
        expected.onboarded = c.onboarded;
        EXPECT_EQ(settings, expected) << c.draft.callsign << " " << c.finish;
    }
    EXPECT_EQ(onboardingFinishRoute(), (Route{"etapa", "alfabeto"}));
}

TEST(PaddleTest, SkipUntilBothPadsSeen) {
    PaddleTest test;
    EXPECT_TRUE(showSkipTest(test));
    EXPECT_FALSE(canStartLetters(test));

    // The flags say which pads are down at this moment, while the result gathers what has been
    // seen so far. Released pads therefore never clear it, and pressing the same pad twice does
    // not count for the other.
    test = notePaddles(test, true, false);
    test = notePaddles(test, false, false); // released: stays seen
    test = notePaddles(test, true, false);
    EXPECT_EQ(test, (PaddleTest{true, false}));
    EXPECT_TRUE(showSkipTest(test)); // one pad alone keeps the skip
    EXPECT_FALSE(canStartLetters(test));

    // The second pad comes alone, after the first was released, so the two need not be held
    // together.
    test = notePaddles(test, false, true);
    EXPECT_EQ(test, (PaddleTest{true, true}));
    EXPECT_FALSE(showSkipTest(test));
    EXPECT_TRUE(canStartLetters(test));

    EXPECT_EQ(notePaddles({}, true, true), (PaddleTest{true, true})); // both at once
}

} // namespace
} // namespace ritmora::setup
