// Two ritmora-service processes on loopback over one PostgreSQL, requests alternating between
// them, as behind a load balancer: both must answer the same ranking and statistics, since
// neither keeps anything in memory that matters.

#include "http/admin_key.h"
#include "store_fixture.h"

#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. posix_spawn is given it below, so the child runs
// with the same environment as the test.
extern char** environ;

namespace ritmora::service::testing {
namespace {

const std::string key = "chave compartilhada";

// One service process; its port is read from the line it prints at start.
class ServiceProcess {
public:
    // Starts the service with its standard output sent into a pipe, then blocks until the first
    // line arrives and takes the port from it. Port 0 on the command line leaves the choice of a
    // free port to the system, so two instances cannot collide. If the child ends early or prints
    // something else, port_ is 0, which the test checks before it connects.
    ServiceProcess(const std::string& database, const std::string& keyHash) {
        int out[2];
        if (pipe(out) != 0)
            throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> args = {
            RITMORA_SERVICE_PROGRAM, "--port", "0",         "--database", database,
            "--admin-key-hash",      keyHash,  "--threads", "4"};
        std::vector<char*> argv;
        // The pointers lead into the strings of args, so args must stay unchanged until
        // posix_spawn has returned. The null pointer pushed last marks the end of the list.
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        const int spawned =
            posix_spawn(&pid_, RITMORA_SERVICE_PROGRAM, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent has to give up its copy of the writing end. While it is open the pipe never
        // reports end of file, and fgets would wait forever for a child that died without
        // printing.
        close(out[1]);
        if (spawned != 0)
            throw std::runtime_error("cannot start ritmora-service");
        FILE* lines = fdopen(out[0], "r");
        char line[256] = {};
        if (!std::fgets(line, sizeof line, lines) ||
            std::sscanf(line, "ritmora-service listening on http://127.0.0.1:%d", &port_) != 1)
            port_ = 0;
        // Closes out[0] too, since fdopen took over that descriptor.
        std::fclose(lines);
    }
    ~ServiceProcess() {
        // Waiting after the signal makes sure the process has ended when the destructor returns. A
        // constructor that threw never gets here, so kill is not called with the initial pid_ of
        // 0, which would signal the test's whole process group.
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }

    int port() const { return port_; }

private:
    pid_t pid_ = 0;
    int port_ = 0;
};

// Pads n to eight digits: 3 gives "00000003-0000-4000-8000-000000000000", 36 characters, which fit
// the buffer with their terminator.
std::string installId(int n) {
    char id[40];
    std::snprintf(id, sizeof id, "%08d-0000-4000-8000-000000000000", n);
    return id;
}

TEST(ServiceTwoInstances, AlternatingRequestsGiveTheSameRankingAndStatisticsFromBoth) {
    auto database = makeTestDatabase("postgresql");
    if (!database && postgresRequired())
        FAIL() << skipReason("postgresql");
    if (!database)
        GTEST_SKIP() << skipReason("postgresql");
    ASSERT_TRUE(startSodium());
    // Both processes get only this hash, while the test keeps the plain key for its Bearer header.
    const std::string hash = *hashAdminKey(key);
    // Declared after the database, so both processes are stopped before the database object is
    // destroyed.
    ServiceProcess a(database->address(), hash);
    ServiceProcess b(database->address(), hash);
    ASSERT_GT(a.port(), 0);
    ASSERT_GT(b.port(), 0);
    httplib::Client clientA("127.0.0.1", a.port());
    httplib::Client clientB("127.0.0.1", b.port());
    httplib::Client* clients[] = {&clientA, &clientB};

    int sent = 0;
    // Even counts go to the first instance and odd ones to the second. An ASSERT here leaves only
    // the lambda: the test is marked as failed, but the loop below goes on sending.
    const auto send = [&](const std::string& path, const nlohmann::json& body) {
        httplib::Client& client = *clients[sent++ % 2];
        const auto result = client.Post(("/api" + path).c_str(), body.dump(), "application/json");
        ASSERT_TRUE(result);
        ASSERT_EQ(result->status, 200) << result->body;
    };
    // Each round sends three requests, or four when n is a multiple of 4, so the uploads
    // themselves land on both instances: the one for n = 1 on the first, the one for n = 2 on the
    // second. Callsigns differ by their last letter, from PY2ABB for n = 1 to PY7ABY for n = 24.
    for (int n = 1; n <= 24; ++n) {
        const std::string call = "PY" + std::to_string(n % 9 + 1) + "AB" + char('A' + n % 26);
        // Two pings of each installation, one through each instance.
        for (int twice = 0; twice < 2; ++twice)
            send("/ping", {{"installId", installId(n)},
                           {"callsign", call},
                           {"version", n % 3 ? "0.7.1" : "0.7.0"},
                           {"os", n % 2 ? "linux" : "windows"}});
        // The scores are all different, for example 37 for n = 1 and 18 for n = 14 (518 % 500), so
        // equal scores never leave the order of the ranking open.
        send("/ranking", {{"installId", installId(n)},
                          {"callsign", call},
                          {"name", nullptr},
                          {"score", (n * 37) % 500},
                          {"stages", n % 4},
                          {"accuracy", n % 5 ? nlohmann::json(0.1 * (n % 10)) : nullptr},
                          {"seconds", n * 60},
                          {"version", "0.7.1"}});
        // True for 4, 8, 12, 16, 20 and 24, the six answers expected in the statistics at the end.
        if (n % 4 == 0)
            send("/nps", {{"installId", installId(n)},
                          {"score", n % 11},
                          {"comment", "resposta " + std::to_string(n)},
                          {"callsign", nullptr},
                          {"version", "0.7.1"}});
    }
    // Reaches one instance only, yet both must stop listing installation 3.
    send("/ranking", {{"installId", installId(3)}, {"remove", true}});

    // Asks as the first and last installations, one in between, and the withdrawn 3.
    for (int n : {1, 3, 12, 24}) {
        const std::string path = "/api/ranking?id=" + installId(n);
        const auto fromA = clientA.Get(path.c_str());
        const auto fromB = clientB.Get(path.c_str());
        ASSERT_TRUE(fromA && fromB);
        EXPECT_EQ(fromA->body, fromB->body) << n;
        const auto rows = nlohmann::json::parse(fromA->body)["rows"];
        EXPECT_EQ(rows.size(), 23u) << n; // 24 uploads, one withdrawn
    }
    const httplib::Headers admin = {{"Authorization", "Bearer " + key}};
    auto statsA = nlohmann::json::parse(
        clientA.Post("/api/admin/stats", admin, "{}", "application/json")->body);
    auto statsB = nlohmann::json::parse(
        clientB.Post("/api/admin/stats", admin, "{}", "application/json")->body);
    // The two reports were made by separate requests, so this field may differ without the
    // statistics differing.
    statsA.erase("generatedAt");
    statsB.erase("generatedAt");
    EXPECT_EQ(statsA, statsB);
    // Still 24 after 48 pings, and after installation 3 left the ranking.
    EXPECT_EQ(statsA["totals"]["installs"], 24);
    EXPECT_EQ(statsA["totals"]["online"], 24);
    EXPECT_EQ(statsA["series"][29]["active"], 24); // each counted once, whichever instance
    EXPECT_EQ(statsA["series"][29]["new"], 24);
    EXPECT_EQ(statsA["nps"]["latest"].size(), 6u);
}

} // namespace
} // namespace ritmora::service::testing
