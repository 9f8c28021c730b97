// The service over HTTP on loopback, as the program and the maker's site use it.

#include "running_service.h"

#include <gtest/gtest.h>

namespace ritmora::service::testing {
namespace {

const std::string id = "0b5c3a1e-8d7f-4c2a-9e1b-3f4d5a6b7c8d";
const std::string otherId = "1b5c3a1e-8d7f-4c2a-9e1b-3f4d5a6b7c8d";

// call is pasted in as raw JSON, so a callsign must bring its own quotes, as in "\"py2abc\""; the
// default is the JSON null.
std::string pingBody(const std::string& installId, const std::string& call = "null") {
    return R"({"installId":")" + installId + R"(","callsign":)" + call +
           R"(,"version":"0.7.1","os":"linux"})";
}

// An empty key sends no Authorization header at all, which is how the tests make an anonymous
// call.
httplib::Result postJson(httplib::Client& client, const std::string& path, const std::string& body,
                         const std::string& key = {}) {
    httplib::Headers headers;
    if (!key.empty())
        headers.emplace("Authorization", "Bearer " + key);
    return client.Post(("/api" + path).c_str(), headers, body, "application/json");
}

// Each call spends one of the address's administrator requests, which matters where a test sets a
// low limit. The check is an EXPECT because ASSERT cannot be used in a function that returns a
// value.
nlohmann::json statistics(httplib::Client& client) {
    const auto result = postJson(client, "/admin/stats", "{}", adminKey);
    EXPECT_TRUE(result && result->status == 200)
        << (result ? std::to_string(result->status) + result->body : "no answer");
    return jsonOf(result);
}

// The first body holds the byte FF, which never occurs in valid UTF-8, and the second is 9000
// bytes long, refused for its size with 413 before its broken JSON could earn a 400.
TEST(ServiceHttp, RefusedBodiesGetA4xxJsonErrorAndChangeNothing) {
    RunningService service{ServiceConfig{}};
    auto client = service.client();
    const struct {
        const char* path;
        std::string body;
        int status;
    } refused[] = {
        {"/ping", "{\"installId\":\"\xFF\"}", 400},
        {"/ping", std::string(9000, '{'), 413},
        {"/ping",
         R"({"installId":")" + id + R"(","callsign":"PU2","version":"0.7.1","os":"linux"})", 400},
        {"/ranking",
         R"({"installId":")" + id +
             R"(","callsign":"PY2ABC","name":null,"score":-5,"stages":1,"accuracy":0.5,"seconds":1,"version":"0.7.1"})",
         400},
        {"/ranking", R"({"installId":")" + id + R"(","remove":1})", 400},
        {"/nps",
         R"({"installId":")" + id +
             R"(","score":11,"comment":"","callsign":null,"version":"0.7.1"})",
         400},
        {"/nps", "not json", 400},
    };
    for (const auto& request : refused) {
        const auto result = postJson(*client, request.path, request.body);
        // ASSERT stops here when no answer came, since the lines below dereference the result.
        ASSERT_TRUE(result) << request.path;
        EXPECT_EQ(result->status, request.status) << request.path << " " << request.body;
        const auto body = jsonOf(result);
        EXPECT_TRUE(body.is_object() && body["error"].is_string()) << result->body;
    }
    // The refused requests must have left no trace: no installation, no survey answer and, for the
    // id they carried, no ranking row.
    const auto stats = statistics(*client);
    EXPECT_EQ(stats["totals"]["installs"], 0);
    EXPECT_TRUE(stats["nps"]["latest"].empty());
    const auto ranking = client->Get(("/api/ranking?id=" + id).c_str());
    ASSERT_TRUE(ranking);
    EXPECT_TRUE(jsonOf(ranking)["rows"].empty());

    // Nor does a path or a query the service does not know.
    const auto unknown = client->Get("/api/pings");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);
    EXPECT_TRUE(jsonOf(unknown)["error"].is_string());
    const auto badId = client->Get("/api/ranking?id=../../etc");
    ASSERT_TRUE(badId);
    EXPECT_EQ(badId->status, 400);
}

// The limit of six is used up exactly: four wrong keys, one wrong scheme and one right key. The
// seventh request is then refused with 429 although its key is right, so refused guesses count as
// well.
TEST(ServiceHttp, TheStatisticsOpenOnlyToTheAdministratorKey) {
    ServiceConfig config;
    config.adminPerAddress = RateLimit{1, 6};
    RunningService service{config};
    auto client = service.client();
    // The callsign goes in as lower case and comes back from the statistics as PY2ABC.
    ASSERT_EQ(postJson(*client, "/ping", pingBody(id, "\"py2abc\""))->status, 200);
    for (const std::string& key :
         {std::string("chave errada"), std::string(), adminKey + "x", adminKey.substr(1)}) {
        const auto result = postJson(*client, "/admin/stats", "{}", key);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 401) << key;
        EXPECT_EQ(jsonOf(result)["error"], "unauthorized");
    }
    const auto wrongScheme = client->Post(
        "/api/admin/stats", {{"Authorization", "Basic " + adminKey}}, "{}", "application/json");
    EXPECT_EQ(wrongScheme->status, 401);
    const auto stats = statistics(*client);
    EXPECT_EQ(stats["totals"]["online"], 1);
    EXPECT_EQ(stats["people"][0]["callsign"], "PY2ABC");
    // Guessing is slowed to a few tries a minute, the right key included.
    EXPECT_EQ(postJson(*client, "/admin/stats", "{}", adminKey)->status, 429);
}

TEST(ServiceHttp, OnlineMeansAPingWithinTwoMinutes) {
    RunningService service{ServiceConfig{}};
    auto client = service.client();
    postJson(*client, "/ping", pingBody(id));
    // Exactly 120 seconds after the ping still counts as online; one second more does not. The
    // clock has then moved 121 seconds, which is not enough to leave the day, so the installation
    // stays active today.
    service.now += 120;
    EXPECT_EQ(statistics(*client)["totals"]["online"], 1);
    service.now += 1;
    const auto stats = statistics(*client);
    EXPECT_EQ(stats["totals"]["online"], 0);
    EXPECT_EQ(stats["totals"]["active_today"], 1);
}

// The clock stands still, so no allowance comes back during the test. The first installation makes
// four requests, three accepted and one refused, and the second makes two that pass. That is six
// for the address, counting the refused one, so the seventh gets 429 although the second
// installation is still within its own three.
TEST(ServiceHttp, RateLimitsHoldPerInstallationAndPerAddress) {
    ServiceConfig config;
    config.perInstallation = RateLimit{1, 3};
    config.perAddress = RateLimit{1, 6};
    RunningService service{config};
    auto client = service.client();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(postJson(*client, "/ping", pingBody(id))->status, 200) << i;
    const auto limited = postJson(*client, "/ping", pingBody(id));
    ASSERT_TRUE(limited);
    EXPECT_EQ(limited->status, 429);
    EXPECT_TRUE(jsonOf(limited)["error"].is_string());
    // At one request a minute the next one is due after 60 seconds.
    EXPECT_EQ(limited->get_header_value("Retry-After"), "60");
    // Another installation from the same address still gets through, until the address's
    // own limit.
    EXPECT_EQ(postJson(*client, "/ping", pingBody(otherId))->status, 200);
    EXPECT_EQ(postJson(*client, "/ping", pingBody(otherId))->status, 200);
    EXPECT_EQ(postJson(*client, "/ping", pingBody(otherId))->status, 429);
}

TEST(ServiceHttp, ADownloadLinkCountsAClickAndRedirectsToTheFile) {
    ServiceConfig config;
    config.downloads["linux"] = "https://ritmora.example/ritmora_0.7.1_amd64.deb";
    RunningService service{config};
    auto client = service.client();
    // The client does not follow redirects unless told to, so the 302 itself is seen and nothing
    // is fetched from the target.
    const auto result = client->Get("/api/download/linux");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 302);
    EXPECT_EQ(result->get_header_value("Location"), config.downloads["linux"]);
    const auto unknown = client->Get("/api/download/amiga");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);
    // The unknown platform answered 404 and was not counted, which leaves one download. Index 29
    // is the last of the 30 days in the series, today.
    const auto stats = statistics(*client);
    EXPECT_EQ(stats["totals"]["downloads"], 1);
    EXPECT_EQ(stats["downloads"][0]["label"], "linux");
    EXPECT_EQ(stats["series"][29]["downloads"], 1);
}

} // namespace
} // namespace ritmora::service::testing
