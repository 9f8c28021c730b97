/*
 * Feeds JSON bodies to the readers for pings, ranking posts and survey answers. A reader returns
 * either the typed request, with its text put into stored form, or a problem with an HTTP status
 * and a message. The refusals are mostly tables that pair a body with the status or with words its
 * message must hold, so a body turned down for the wrong reason fails too.
 */
#include "rules/request_reading.h"

#include <gtest/gtest.h>
#include <string>

namespace ritmora::service {
namespace {

using RankingPost = std::variant<RankingUpload, RankingRemoval>;

// Lower case on purpose: the ping test sends the same identifier in capitals and expects this form
// back.
const std::string id = "0b5c3a1e-8d7f-4c2a-9e1b-3f4d5a6b7c8d";

template <typename Request>
const BodyProblem& problemOf(const Reading<Request>& reading) {
    static const BodyProblem none{0, "it was read"};
    const auto* problem = std::get_if<BodyProblem>(&reading);
    return problem ? *problem : none;
}

TEST(ServiceRequestReading, ReadsThePingTheProgramSends) {
    const auto reading = readPing(R"({"installId":")" +
                                  std::string("0B5C3A1E-8D7F-4C2A-9E1B-"
                                              "3F4D5A6B7C8D") +
                                  R"(","callsign":"py2abc","version":"0.7.1","os":"linux"})");
    // Has to stop the test on failure, because std::get below throws when the reading holds a
    // problem instead.
    ASSERT_TRUE(std::holds_alternative<PingRequest>(reading)) << problemOf(reading).message;
    const auto& ping = std::get<PingRequest>(reading);
    EXPECT_EQ(ping.installId, id); // kept in lower case
    EXPECT_EQ(ping.callsign, "PY2ABC");
    EXPECT_EQ(ping.version, "0.7.1");
    EXPECT_EQ(ping.os, "linux");

    // A null callsign is accepted and read as no callsign, not as an empty text.
    const auto withoutCall =
        readPing(R"({"installId":")" + id + R"(","callsign":null,"version":"0.7.1","os":"other"})");
    ASSERT_TRUE(std::holds_alternative<PingRequest>(withoutCall));
    EXPECT_FALSE(std::get<PingRequest>(withoutCall).callsign.has_value());
}

TEST(ServiceRequestReading, RefusesEveryMalformedPingWithItsReason) {
    // The valid members without braces, so that a row can add a single bad one and close the
    // object itself.
    const std::string ok = R"("installId":")" + id + R"(","version":"0.7.1")";
    // The first body is one byte over the limit and isn't JSON either; expecting 413 shows that
    // the size is checked first. The byte C3 opens a two-byte UTF-8 sequence that the closing
    // quote cuts short.
    const struct {
        std::string body;
        int status;
        const char* says;
    } cases[] = {
        {std::string(maxBodyBytes + 1, ' '), 413, "8 KiB"},
        {"{\"installId\":\"\xC3\"}", 400, "UTF-8"},
        {"[1,2]", 400, "not a JSON object"},
        {"{\"a\":", 400, "not JSON"},
        {R"({"a":[[[[[1]]]]]})", 400, "nests"},
        {R"({"version":"0.7.1","os":"linux"})", 400, "installId is missing"},
        {R"({"installId":42,"version":"0.7.1","os":"linux"})", 400, "installId must be text"},
        {R"({"installId":"not-a-uuid","version":"0.7.1","os":"linux"})", 400, "UUID"},
        {"{" + ok + R"(,"os":"beos"})", 400, "os must be"},
        {"{" + ok + R"(,"os":"linux","callsign":"PU2"})", 400, "callsign"},
        {"{" + ok + R"(,"os":"linux","callsign":7})", 400, "callsign must be text"},
        {R"({"installId":")" + id + R"(","version":"0.7.1<script>","os":"linux"})", 400,
         "version holds"},
        {R"({"installId":")" + id + R"(","version":"","os":"linux"})", 400, "version must be"},
    };
    for (const auto& c : cases) {
        const BodyProblem& problem = problemOf(readPing(c.body));
        EXPECT_EQ(problem.status, c.status) << c.body.substr(0, 80);
        EXPECT_NE(problem.message.find(c.says), std::string::npos)
            << c.body.substr(0, 80) << " → " << problem.message;
    }
}

TEST(ServiceRequestReading, ReadsRankingUploadsAndWithdrawals) {
    const auto upload = readRankingPost(
        R"({"installId":")" + id +
        R"(","callsign":null,"name":"Zé","score":1250,"stages":2,"accuracy":null,"seconds":61,"version":"0.7.1"})");
    ASSERT_TRUE(std::holds_alternative<RankingPost>(upload)) << problemOf(upload).message;
    // Two variants are unwrapped here: the outer one says whether the body was read, the inner one
    // whether it was an upload or a withdrawal.
    const auto& row = std::get<RankingUpload>(std::get<0>(upload));
    EXPECT_EQ(row.name, "Zé");
    EXPECT_EQ(row.score, 1250);
    EXPECT_EQ(row.stages, 2);
    EXPECT_FALSE(row.accuracy.has_value());
    EXPECT_EQ(row.seconds, 61);

    // A withdrawal needs no figures, callsign or version, just the identifier and remove set to
    // true.
    const auto removal = readRankingPost(R"({"installId":")" + id + R"(","remove":true})");
    ASSERT_TRUE(std::holds_alternative<RankingPost>(removal));
    EXPECT_TRUE(std::holds_alternative<RankingRemoval>(std::get<0>(removal)));
}

TEST(ServiceRequestReading, RefusesRankingFiguresOutOfRange) {
    // Everything but the figures is valid here, callsign included, so a refusal can be put down to
    // the figures a row adds. The last two rows write their own body because they test the
    // callsign and the name.
    const auto body = [](const std::string& figures) {
        return R"({"installId":")" + id + R"(","callsign":"PY2ABC","version":"0.7.1",)" + figures +
               "}";
    };
    // 9007199254740993 is 2^53 + 1, the first whole number a double can't hold; read as a double
    // it would silently become a neighbour. Numbers in quotes are refused as well, never
    // converted.
    const struct {
        std::string body;
        const char* says;
    } cases[] = {
        {body(R"("score":-1,"stages":0,"seconds":0)"), "score must be"},
        {body(R"("score":1.5,"stages":0,"seconds":0)"), "score must be"},
        {body(R"("score":9007199254740993,"stages":0,"seconds":0)"), "score must be"},
        {body(R"("score":"10","stages":0,"seconds":0)"), "score must be"},
        {body(R"("score":10,"stages":1001,"seconds":0)"), "stages must be"},
        {body(R"("score":10,"stages":1,"accuracy":1.01,"seconds":0)"), "accuracy must be"},
        {body(R"("score":10,"stages":1,"accuracy":"0.5","seconds":0)"), "accuracy must be"},
        {body(R"("score":10,"stages":1,"seconds":-5)"), "seconds must be"},
        {body(R"("score":10,"stages":1)"), "seconds is missing"},
        {body(R"("score":10,"stages":1,"seconds":0,"remove":"yes")"), "remove must be"},
        {R"({"installId":")" + id +
             R"(","callsign":null,"name":null,"score":1,"stages":0,"seconds":0,"version":"1"})",
         "callsign or a name"},
        {R"({"installId":")" + id + R"(","name":")" + std::string(41, 'a') +
             R"(","score":1,"stages":0,"seconds":0,"version":"1"})",
         "name must be"},
    };
    for (const auto& c : cases) {
        const BodyProblem& problem = problemOf(readRankingPost(c.body));
        EXPECT_EQ(problem.status, 400) << c.body;
        EXPECT_NE(problem.message.find(c.says), std::string::npos)
            << c.body << " → " << problem.message;
    }
    // A whole number written as a float is a whole number.
    EXPECT_EQ(problemOf(readRankingPost(body(R"("score":12.0,"stages":1,"seconds":0)"))).status, 0);
}

TEST(ServiceRequestReading, ReadsSurveyAnswersAndRefusesBadOnes) {
    const auto answer = readSurveyPost(
        R"({"installId":")" + id +
        R"(","score":7,"comment":"Faltou\nmais","callsign":"pu2abc","version":"0.7.1"})");
    ASSERT_TRUE(std::holds_alternative<SurveyPost>(answer)) << problemOf(answer).message;
    // In the raw string above, \n is a JSON escape of two characters; the reader must hand back a
    // real line break, and control characters of this kind are allowed in a comment.
    EXPECT_EQ(std::get<SurveyPost>(answer).comment, "Faltou\nmais");
    EXPECT_EQ(std::get<SurveyPost>(answer).callsign, "PU2ABC");

    // Both arguments go into the body as raw JSON, so a text must bring its own quotes: "\"\"" is
    // an empty comment, while "3" is a number and thus the wrong type.
    const auto with = [](const std::string& score, const std::string& comment) {
        return R"({"installId":")" + id + R"(","score":)" + score + R"(,"comment":)" + comment +
               R"(,"callsign":null,"version":"0.7.1"})";
    };
    EXPECT_EQ(problemOf(readSurveyPost(with("11", "\"\""))).status, 400);
    EXPECT_EQ(problemOf(readSurveyPost(with("-1", "\"\""))).status, 400);
    EXPECT_EQ(problemOf(readSurveyPost(with("5", "3"))).status, 400);
    // The doubled backslash leaves the escape for the JSON parser to decode, here into a NUL
    // character. The next line sends half of a surrogate pair, which stands for no character by
    // itself.
    EXPECT_EQ(problemOf(readSurveyPost(with("5", "\"a\\u0000b\""))).status, 400);
    EXPECT_EQ(problemOf(readSurveyPost(with("5", "\"\\ud800\""))).status, 400);
    std::string longComment = "\"";
    for (int i = 0; i < 1001; ++i)
        longComment += "é";
    EXPECT_EQ(problemOf(readSurveyPost(with("5", longComment + "\""))).status, 400);
    // é takes two bytes in UTF-8, so 2001 bytes are the opening quote and 1000 letters. These pass
    // where 1001 letters failed, which shows that the limit counts characters and not bytes.
    EXPECT_EQ(problemOf(readSurveyPost(with("5", longComment.substr(0, 2001) + "\""))).status, 0);
}

} // namespace
} // namespace ritmora::service
