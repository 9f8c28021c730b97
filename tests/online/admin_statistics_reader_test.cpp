// Reading the service's statistics answer: a complete answer field by field, what may be left
// out, and a table of hostile and broken answers, each refused with the field it names.

#include "admin_statistics_sample.h"
#include "online/admin_statistics_reader.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

using namespace ritmora::online;
using ritmora::testing::sampleAdminStatistics;
using Json = nlohmann::ordered_json;
using Kind = AdminStatisticsProblem::Kind;

namespace {

// Edits a fresh copy of the good sample and returns it as text, so each case differs from a valid
// answer by its own change alone.
std::string changed(const std::function<void(Json&)>& change) {
    Json stats = sampleAdminStatistics();
    change(stats);
    return stats.dump();
}

// The sample's body with one literal put in place of another: for numbers no JSON writer
// would produce.
std::string replaced(const std::string& from, const std::string& to) {
    // The search relies on dump() writing no spaces, as in "installs":12345, and replaces the
    // first match. When nothing matches, the failure is recorded and the body comes back
    // unchanged, because replace() would throw for a position past the end.
    std::string body = sampleAdminStatistics().dump();
    const std::size_t at = body.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? body : body.replace(at, from.size(), to);
}

// A depth of 2 gives [[]]. The brackets balance, so the text is valid JSON and its depth is the
// one thing to refuse.
std::string nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

} // namespace

namespace ritmora::online {

// For readable failures.
void PrintTo(const AdminStatisticsProblem& problem, std::ostream* out) {
    *out << "kind " << int(problem.kind) << " at \"" << problem.field << "\"";
}

} // namespace ritmora::online

TEST(AdminStatisticsReader, ReadsEveryFieldOfACompleteAnswer) {
    const AdminStatisticsReading reading = readAdminStatistics(sampleAdminStatistics().dump());
    // Stops the test here when the reading failed, because the comparison at the end dereferences
    // the statistics.
    ASSERT_TRUE(reading.statistics);
    AdminStatistics expected;
    expected.generatedAt = "2026-12-20T14:59:00Z";
    // The braces fill the members in the order they are declared, so moving a member of these
    // structs changes what these numbers mean.
    expected.totals = {3, 1, 12345, 12, 40, 7, 20, 31, 90};
    expected.series = {{"2026-12-19", 5, 1, 2}, {"2026-12-20", 7, 0, 3}};
    expected.versions = {{"1.2.0", 4}};
    expected.systems = {{"linux", 4}};
    expected.downloads = {{"windows", 9}};
    expected.people = {
        {"PY2AAA", true, 1, "1.2.0", "linux", "2026-12-05T12:00:00Z", "2026-12-20T14:00:00Z"}};
    expected.npsMonths = {{"2026-12", 40, 8.5, 10, 5, 4, 1}};
    expected.npsLatest = {{9, "PY2AAA", "2026-12-20T14:00:00Z", "1.2.0", ""}};
    // Comparing the whole struct also catches a value that landed in the wrong member.
    EXPECT_EQ(*reading.statistics, expected);
}

TEST(AdminStatisticsReader, TakesWhatTheAnswerMayLeaveOutOrWriteOtherwise) {
    // Each case pairs a body with a check of the part it touches. A whole number may be written as
    // 12345.0, and a count may go up to and including 2^53. Beyond that, a double no longer holds
    // every whole number.
    const struct {
        const char* what;
        std::string body;
        std::function<void(const AdminStatistics&)> check;
    } cases[] = {
        {"a person without system or version", changed([](Json& s) {
             // One field is erased and the other set to null: for optional text both mean the same
             // and read as an empty string.
             s["people"][0].erase("os");
             s["people"][0]["version"] = nullptr;
         }),
         [](const AdminStatistics& s) {
             EXPECT_EQ(s.people[0].os, "");
             EXPECT_EQ(s.people[0].version, "");
         }},
        {"an answer without callsign, version or comment", changed([](Json& s) {
             // An answer given without a callsign is valid, so null must not have the whole
             // statistics refused.
             s["nps"]["latest"][0]["callsign"] = nullptr;
             s["nps"]["latest"][0].erase("version");
             s["nps"]["latest"][0].erase("comment");
         }),
         [](const AdminStatistics& s) {
             EXPECT_EQ(s.npsLatest[0].callsign, "");
             EXPECT_EQ(s.npsLatest[0].comment, "");
         }},
        {"a month without a mean",
         changed([](Json& s) { s["nps"]["months"][0]["average"] = nullptr; }),
         [](const AdminStatistics& s) { EXPECT_FALSE(s.npsMonths[0].average); }},
        {"whole numbers written as doubles", replaced("\"installs\":12345", "\"installs\":12345.0"),
         [](const AdminStatistics& s) { EXPECT_EQ(s.totals.installs, 12345); }},
        {"the largest count",
         changed([](Json& s) { s["totals"]["installs"] = std::int64_t(1) << 53; }),
         [](const AdminStatistics& s) { EXPECT_EQ(s.totals.installs, largestStatCount); }},
        {"the ends of the scales", changed([](Json& s) {
             // The ends of a scale belong to it: -100 for the NPS, 0 for a mean and 10 for a score
             // are accepted, while 101, 10.5 and 11 are refused in the next test.
             s["nps"]["months"][0]["nps"] = -100;
             // Written as an integer, though a mean may have a fraction. It must come out as a
             // mean of 0.0, which is not the same as having no mean.
             s["nps"]["months"][0]["average"] = 0;
             s["nps"]["latest"][0]["score"] = 10;
         }),
         [](const AdminStatistics& s) {
             EXPECT_EQ(s.npsMonths[0].nps, -100);
             EXPECT_EQ(s.npsMonths[0].average, 0.0);
             EXPECT_EQ(s.npsLatest[0].score, 10);
         }},
        {"fields the dashboard does not know", changed([](Json& s) {
             // Unknown fields are passed over at the top level and inside totals, whatever their
             // type, so the service can add fields without breaking this reader.
             s["extra"] = Json::array({1, 2});
             s["totals"]["tomorrow"] = "?";
         }),
         [](const AdminStatistics& s) { EXPECT_EQ(s.totals.online, 3); }},
        {"empty lists", changed([](Json& s) {
             // An empty list is a valid answer; leaving the list out is not, as the next test
             // shows for series.
             s["series"] = Json::array();
             s["people"] = Json::array();
             s["nps"]["months"] = Json::array();
         }),
         [](const AdminStatistics& s) {
             EXPECT_TRUE(s.series.empty());
             EXPECT_TRUE(s.people.empty());
             EXPECT_TRUE(s.npsMonths.empty());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const AdminStatisticsReading reading = readAdminStatistics(c.body);
        // When a good body is refused, the failure message gives the field the reader stopped at,
        // next to the case name from the trace.
        ASSERT_TRUE(reading.statistics) << reading.problem.field;
        c.check(*reading.statistics);
    }
}

TEST(AdminStatisticsReader, RefusesABrokenOrHostileAnswerNamingTheField) {
    // Each body is the sample with one fault, or text that is no statistics answer at all. A
    // required field sent as null counts as missing, while a value of another JSON type counts as
    // the wrong type. No type is converted: "3" and true are not accepted as counts.
    const struct {
        const char* what;
        // The count past the limit is 2^53 + 1, which a double would round down to 2^53 and let
        // through, so the check has to see the integer itself. The largest unsigned integer, 2^64
        // - 1, would turn into -1 if it were forced into a signed 64-bit type.
        std::string body;
        // The kind separates a value of the wrong form from one that is too large or small: 1.5 as
        // a count is a wrong type, while -1, -1e300 and 2^53 + 1 are out of range.
        Kind kind;
        // The field is a path from the top of the answer, with list positions counted from 0:
        // series[1].day is the date of the second day. It is empty when the body as a whole is
        // refused, as there is no single field to name.
        const char* field;
    } cases[] = {
        // Not statistics at all.
        {"empty body", "", Kind::notJson, ""},
        {"a web page", "<html><body>502 Bad Gateway</body></html>", Kind::notJson, ""},
        {"cut short", sampleAdminStatistics().dump().substr(0, 120), Kind::notJson, ""},
        {"bytes that are not UTF-8", "{\"generatedAt\":\"\xff\xfe\"}", Kind::notJson, ""},
        {"a number", "42", Kind::notObject, ""},
        {"null", "null", Kind::notObject, ""},
        {"a list nested a hundred thousand deep", nested(100000), Kind::tooDeep, ""},
        {"lists left open a hundred thousand deep", std::string(100000, '['), Kind::tooDeep, ""},
        // Missing.
        {"no generatedAt", changed([](Json& s) { s.erase("generatedAt"); }), Kind::missing,
         "generatedAt"},
        {"no totals", changed([](Json& s) { s.erase("totals"); }), Kind::missing, "totals"},
        {"a counter left out", changed([](Json& s) { s["totals"].erase("downloads"); }),
         Kind::missing, "totals.downloads"},
        {"a counter sent as null", changed([](Json& s) { s["totals"]["online"] = nullptr; }),
         Kind::missing, "totals.online"},
        {"no series", changed([](Json& s) { s.erase("series"); }), Kind::missing, "series"},
        {"a day without its date", changed([](Json& s) { s["series"][1].erase("day"); }),
         Kind::missing, "series[1].day"},
        {"a person without last access",
         changed([](Json& s) { s["people"][0].erase("last_seen"); }), Kind::missing,
         "people[0].last_seen"},
        {"no satisfaction answers", changed([](Json& s) { s.erase("nps"); }), Kind::missing, "nps"},
        {"no latest answers", changed([](Json& s) { s["nps"].erase("latest"); }), Kind::missing,
         "nps.latest"},
        // Of the wrong type.
        {"a count as text", changed([](Json& s) { s["totals"]["online"] = "3"; }), Kind::wrongType,
         "totals.online"},
        {"a count as true", changed([](Json& s) { s["totals"]["installs"] = true; }),
         Kind::wrongType, "totals.installs"},
        {"a count with a fraction", changed([](Json& s) { s["totals"]["callsigns"] = 1.5; }),
         Kind::wrongType, "totals.callsigns"},
        {"totals as a list", changed([](Json& s) {
             // A short list here is a wrong type in totals. The next case puts fifty thousand
             // nested lists in the same place and gets the depth problem with no field, so depth
             // is judged before any field is looked at. Lists left open also count as too deep,
             // although their syntax is broken as well.
             s["totals"] = Json::array({3, 1});
         }),
         Kind::wrongType, "totals"},
        {"totals nested deep", "{\"generatedAt\":\"x\",\"totals\":" + nested(50000) + "}",
         Kind::tooDeep, ""},
        {"a list as an object", changed([](Json& s) { s["versions"] = Json::object(); }),
         Kind::wrongType, "versions"},
        {"a day that is a number", changed([](Json& s) { s["series"][1] = 7; }), Kind::wrongType,
         "series[1]"},
        {"a time as a number", changed([](Json& s) { s["generatedAt"] = 1766242740; }),
         Kind::wrongType, "generatedAt"},
        {"online as text", changed([](Json& s) { s["people"][0]["online"] = "sim"; }),
         Kind::wrongType, "people[0].online"},
        {"a callsign as a number", changed([](Json& s) { s["people"][0]["callsign"] = 42; }),
         Kind::wrongType, "people[0].callsign"},
        {"a system as a list", changed([](Json& s) { s["people"][0]["os"] = Json::array(); }),
         Kind::wrongType, "people[0].os"},
        {"a mean in the Brazilian form",
         changed([](Json& s) { s["nps"]["months"][0]["average"] = "8,5"; }), Kind::wrongType,
         "nps.months[0].average"},
        {"a comment as an object",
         changed([](Json& s) { s["nps"]["latest"][0]["comment"] = Json::object(); }),
         Kind::wrongType, "nps.latest[0].comment"},
        // Out of range.
        {"a negative count", changed([](Json& s) { s["totals"]["online"] = -1; }), Kind::outOfRange,
         "totals.online"},
        {"a negative day", changed([](Json& s) { s["series"][0]["downloads"] = -5; }),
         Kind::outOfRange, "series[0].downloads"},
        {"a count past 2^53",
         changed([](Json& s) { s["totals"]["installs"] = (std::uint64_t(1) << 53) + 1; }),
         Kind::outOfRange, "totals.installs"},
        {"the largest unsigned integer",
         replaced("\"installs\":12345", "\"installs\":18446744073709551615"), Kind::outOfRange,
         "totals.installs"},
        {"an integer past every integer type",
         replaced("\"installs\":12345", "\"installs\":123456789012345678901234567890"),
         Kind::outOfRange, "totals.installs"},
        {"a huge double", changed([](Json& s) { s["series"][1]["active"] = 1e300; }),
         Kind::outOfRange, "series[1].active"},
        // The JSON reader itself refuses a number no double holds.
        {"a double past every double", replaced("\"active\":7", "\"active\":1e400"), Kind::notJson,
         ""},
        {"a huge negative", replaced("\"installs\":12345", "\"installs\":-1e300"), Kind::outOfRange,
         "totals.installs"},
        {"an NPS past 100", changed([](Json& s) { s["nps"]["months"][0]["nps"] = 101; }),
         Kind::outOfRange, "nps.months[0].nps"},
        {"a mean past 10", changed([](Json& s) { s["nps"]["months"][0]["average"] = 10.5; }),
         Kind::outOfRange, "nps.months[0].average"},
        {"a score of 11", changed([](Json& s) { s["nps"]["latest"][0]["score"] = 11; }),
         Kind::outOfRange, "nps.latest[0].score"},
        {"a score below 0", changed([](Json& s) { s["nps"]["latest"][0]["score"] = -1; }),
         Kind::outOfRange, "nps.latest[0].score"},
        // The first problem is the one named.
        {"two problems", changed([](Json& s) {
             // Either change alone would have the answer refused, the first as out of range and
             // the second as a wrong type. The reader checks totals before people and stops at the
             // first problem.
             s["totals"]["online"] = -1;
             s["people"] = 3;
         }),
         Kind::outOfRange, "totals.online"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const AdminStatisticsReading reading = readAdminStatistics(c.body);
        // A refused answer yields no statistics at all, not even the fields read before the
        // problem was found.
        EXPECT_FALSE(reading.statistics);
        // Both kind and field must match, so a body refused for another reason than the intended
        // one fails its case.
        EXPECT_EQ(reading.problem, (AdminStatisticsProblem{c.kind, c.field}));
    }
}

TEST(AdminStatisticsReader, TheDashboardSaysWhatWasWrong) {
    // A problem with the whole body gets a sentence of its own, while the other kinds quote the
    // field. The path appears exactly as the reader reports it, index included, so the message
    // leads straight to the faulty value in the answer.
    const struct {
        AdminStatisticsProblem problem;
        const char* text;
    } cases[] = {
        {{Kind::notJson, ""}, "Resposta inválida do servidor de estatísticas: não é JSON."},
        {{Kind::tooDeep, ""},
         "Resposta inválida do servidor de estatísticas: listas e objetos aninhados fundo demais."},
        {{Kind::notObject, ""},
         "Resposta inválida do servidor de estatísticas: não é um objeto JSON."},
        {{Kind::missing, "totals.online"},
         "Resposta inválida do servidor de estatísticas: falta o campo “totals.online”."},
        {{Kind::wrongType, "people[2].online"},
         "Resposta inválida do servidor de estatísticas: o campo “people[2].online” tem o tipo "
         "errado."},
        {{Kind::outOfRange, "series[0].active"},
         "Resposta inválida do servidor de estatísticas: o campo “series[0].active” está fora do "
         "intervalo."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(adminStatisticsProblemText(c.problem), c.text);
}
