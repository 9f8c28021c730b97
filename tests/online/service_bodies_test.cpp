/*
 * Checks, with no network involved, the helpers that shape learner data for the online service.
 * The name and platform helpers are run over tables of raw text. The body builders are serialised
 * and compared as whole strings, so a changed field order, a dropped null or a renamed key fails
 * the test.
 */
#include "online/service_bodies.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace ritmora::online;

// A tab and a non-breaking space separate words just as a plain space does, and a name of blanks
// alone gives an empty string.
TEST(ServiceBodies, FirstNameWordOfTheTrimmedName) {
    const struct {
        const char* name;
        const char* first;
    } cases[] = {{"  Ana Maria ", "Ana"},
                 {"José\tda Silva", "José"},
                 {"Ana", "Ana"},
                 {"   ", ""},
                 {"", ""},
                 {"\u00a0Bia\u00a0Lu", "Bia"}};
    for (const auto& c : cases)
        EXPECT_EQ(firstNameWord(c.name), c.first) << c.name;
}

// The order matters because "darwin" contains "win": a looser Windows test run first could claim a
// Mac.
TEST(ServiceBodies, PlatformNameTestsMacFirstThenWindowsThenLinux) {
    const struct {
        const char* text;
        const char* name;
    } cases[] = {{"darwin macOS Macintosh", "macos"},
                 {"winnt windows", "windows"},
                 {"linux debian", "linux"},
                 {"LINUX", "linux"},
                 {"freebsd", "other"},
                 {"Mac OS X; Linux-like", "macos"}};
    for (const auto& c : cases)
        EXPECT_EQ(platformNameOf(c.text), c.name) << c.text;
}

TEST(ServiceBodies, RankingUploadKeepsItsFieldOrderAndNulls) {
    ritmora::state::Settings settings;
    settings.name = "  Ana Maria";
    RankingScore score;
    score.score = 1260;
    score.stagesDone = 1;
    score.seconds = 75;
    EXPECT_EQ(serialise(rankingUploadBody("id-1", settings, score, "0.7.1")),
              R"({"installId":"id-1","callsign":null,"name":"Ana","score":1260,"stages":1,)"
              R"("accuracy":null,"seconds":75,"version":"0.7.1"})");
    // The nulls now swap sides: callsign and accuracy are present, while the cleared name is sent
    // as null, not as "".
    settings.myCall = "PY2XYZ";
    settings.name.clear();
    score.accuracy = 0.5;
    EXPECT_EQ(serialise(rankingUploadBody("id-1", settings, score, "0.7.1")),
              R"({"installId":"id-1","callsign":"PY2XYZ","name":null,"score":1260,"stages":1,)"
              R"("accuracy":0.5,"seconds":75,"version":"0.7.1"})");
    EXPECT_EQ(serialise(rankingWithdrawalBody("id-1")), R"({"installId":"id-1","remove":true})");
}

TEST(ServiceBodies, SurveyAnswerAfterTheInstallation) {
    EXPECT_EQ(serialise(surveyPostBody("id-1", SurveyAnswer{9, "", std::nullopt, "0.7.1"})),
              R"({"installId":"id-1","score":9,"comment":"","callsign":null,"version":"0.7.1"})");
}
