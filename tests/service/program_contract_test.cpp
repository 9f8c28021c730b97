// The service against the program's side of the contract: the bodies the program builds
// (online/service_bodies.h) go in, and what comes out is read by the program's own readers of
// the ranking and of the statistics. The service itself links nothing of the program; only
// this test puts the two together.

#include "online/admin_statistics_reader.h"
#include "online/ranking_answer.h"
#include "online/service_bodies.h"
#include "running_service.h"

#include <gtest/gtest.h>

namespace ritmora::service::testing {
namespace {

// Two installations whose identifiers differ in the first digit alone. The first one pings,
// answers the survey and asks for the ranking; the second just uploads a score.
const std::string learner = "6f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b";
const std::string other = "7f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b";

// Adds the /api prefix and sends the body as JSON. With an empty key no Authorization header goes
// out at all, which is how the program's ordinary posts are made; the statistics request passes
// the admin key.
httplib::Result post(httplib::Client& client, const std::string& path, const online::Json& body,
                     const std::string& key = {}) {
    httplib::Headers headers;
    if (!key.empty())
        headers.emplace("Authorization", "Bearer " + key);
    return client.Post(("/api" + path).c_str(), headers, online::serialise(body),
                       "application/json");
}

// The parameter is the kind of database the service is started on.
class ProgramContract : public ::testing::TestWithParam<std::string> {};

TEST_P(ProgramContract, TheProgramsBodiesAreTakenAndItsReadersTakeTheAnswers) {
    // This check has to come before the skip below, which would otherwise end the test quietly
    // even where PostgreSQL is required.
    if (!databaseAvailable(GetParam()) && postgresRequired())
        FAIL() << skipReason(GetParam());
    if (!databaseAvailable(GetParam()))
        GTEST_SKIP() << skipReason(GetParam());
    RunningService service{ServiceConfig{}, GetParam()};
    auto client = service.client();

    state::Settings settings;
    settings.myCall = "PY2ABC";
    settings.name = "  Ana Maria ";
    online::RankingScore score;
    score.score = 1375;
    score.stagesDone = 2;
    score.accuracy = 0.875;
    score.seconds = 3660;
    ASSERT_EQ(post(*client, "/ping", online::pingBody(learner, "PY2ABC", "0.7.1", "linux"))->status,
              200);
    ASSERT_EQ(
        post(*client, "/ranking", online::rankingUploadBody(learner, settings, score, "0.7.1"))
            ->status,
        200);
    // No callsign is set, so this row can be listed by its name alone. Its 2000 points beat the
    // learner's 1375, which puts the learner second, and dropping the accuracy sends an upload
    // that lacks that figure.
    state::Settings nameOnly;
    nameOnly.name = "Zé";
    online::RankingScore more = score;
    more.score = 2000;
    more.accuracy.reset();
    ASSERT_EQ(post(*client, "/ranking", online::rankingUploadBody(other, nameOnly, more, "0.7.1"))
                  ->status,
              200);
    ASSERT_EQ(
        post(*client, "/nps",
             online::surveyPostBody(learner, online::SurveyAnswer{9, "", std::nullopt, "0.7.1"}))
            ->status,
        200);

    // The identifier in the query tells the service who is asking, and it decides which row comes
    // back marked as me.
    const auto ranking = client->Get(("/api/ranking?id=" + learner).c_str());
    ASSERT_TRUE(ranking);
    const auto answer = online::readRankingAnswer(ranking->body);
    ASSERT_TRUE(answer.has_value()) << ranking->body;
    EXPECT_EQ(answer->leftOut, 0u);
    ASSERT_EQ(answer->rows.size(), 2u);
    EXPECT_EQ(answer->rows[0].pos, 1);
    EXPECT_EQ(answer->rows[0].name, "Zé");
    EXPECT_FALSE(answer->rows[0].me);
    EXPECT_EQ(answer->rows[1].pos, 2);
    EXPECT_TRUE(answer->rows[1].me);
    EXPECT_EQ(answer->rows[1].call, "PY2ABC");
    // 0.875 is seven eighths, which a double holds exactly, so it can be compared for equality
    // after its trip through JSON and the database.
    EXPECT_EQ(answer->rows[1].accuracy, 0.875);
    EXPECT_EQ(answer->rows[1].seconds, 3660);

    const auto stats = post(*client, "/admin/stats", online::Json::object(), adminKey);
    ASSERT_TRUE(stats);
    const auto reading = online::readAdminStatistics(stats->body);
    ASSERT_TRUE(reading.statistics.has_value())
        << online::adminStatisticsProblemText(reading.problem);
    const online::AdminStatistics& s = *reading.statistics;
    // One installation has pinged, so one is online and one person is listed, although two rows
    // stand in the ranking.
    EXPECT_EQ(s.totals.online, 1);
    EXPECT_EQ(s.totals.installs, 1); // ranking uploads are not usage
    EXPECT_EQ(s.series.size(), 30u);
    ASSERT_EQ(s.people.size(), 1u);
    EXPECT_EQ(s.people[0].callsign, "PY2ABC");
    EXPECT_TRUE(s.people[0].online);
    ASSERT_EQ(s.npsMonths.size(), 1u);
    // The single answer is a 9, which the net promoter score counts as a promoter: 100 percent
    // promoters less 0 percent detractors gives 100.
    EXPECT_EQ(s.npsMonths[0].nps, 100);
    ASSERT_EQ(s.npsLatest.size(), 1u);
    EXPECT_EQ(s.npsLatest[0].score, 9);

    // Withdrawing, as the program does with the ranking switched off.
    ASSERT_EQ(post(*client, "/ranking", online::rankingWithdrawalBody(learner))->status, 200);
    const auto after =
        online::readRankingAnswer(client->Get(("/api/ranking?id=" + learner).c_str())->body);
    ASSERT_TRUE(after.has_value());
    // The other installation's row must survive the withdrawal. The question still carries the
    // learner's identifier, yet no row may be marked as the learner's any more.
    ASSERT_EQ(after->rows.size(), 1u);
    EXPECT_FALSE(after->rows[0].me);
}

INSTANTIATE_TEST_SUITE_P(BothDatabases, ProgramContract,
                         ::testing::Values(std::string("sqlite"), std::string("postgresql")),
                         kindName);

} // namespace
} // namespace ritmora::service::testing
