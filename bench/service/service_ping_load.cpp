// Pings from 10 000 simulated installations to ritmora-service on loopback: each client
// thread keeps one connection open, as a load balancer in front would, and sends the pings of
// its share of the installations in turn. Prints requests a second and latency percentiles.
//   service_ping_load [--kind sqlite|postgresql] [--requests N] [--clients N] [--threads N]
// Bounded: it stops after N requests (40 000 by default) or 60 s, whichever comes first.

#include "http/service_server.h"
#include "store_fixture.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <httplib.h>
#include <string>
#include <thread>
#include <vector>

using namespace ritmora::service;
using Clock = std::chrono::steady_clock;

namespace {

std::string installId(int n) {
    char id[40];
    std::snprintf(id, sizeof id, "%08x-0000-4000-8000-%012d", n, n);
    return id;
}

} // namespace

int main(int argc, char** argv) {
    std::string kind = "sqlite";
    int requests = 40000;
    int clients = 8;
    int threads = 8;
    constexpr int installations = 10000;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--kind")
            kind = argv[i + 1];
        else if (option == "--requests")
            requests = std::stoi(argv[i + 1]);
        else if (option == "--clients")
            clients = std::stoi(argv[i + 1]);
        else if (option == "--threads")
            threads = std::stoi(argv[i + 1]);
    }
    auto database = ritmora::service::testing::makeTestDatabase(kind);
    if (!database) {
        std::fprintf(stderr, "%s\n", ritmora::service::testing::skipReason(kind).c_str());
        return 0;
    }
    ServiceConfig config;
    config.port = 0;
    config.database = database->address();
    config.threads = threads;
    // The load comes from one address: the limits are set out of its way.
    config.perAddress = RateLimit{1e9, 1e9};
    config.perInstallation = RateLimit{1e6, 1e6};
    ServiceServer server(config);
    std::thread serving([&] { server.serve(); });

    std::atomic<int> next{0};
    std::atomic<int> failures{0};
    std::vector<std::vector<double>> latencies(static_cast<std::size_t>(clients));
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    const auto start = Clock::now();
    std::vector<std::thread> senders;
    for (int c = 0; c < clients; ++c)
        senders.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", server.port());
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            auto& mine = latencies[std::size_t(c)];
            for (int n = next++; n < requests && Clock::now() < deadline; n = next++) {
                const int install = n % installations;
                const std::string body = "{\"installId\":\"" + installId(install) +
                                         "\",\"callsign\":\"PY2A" + char('A' + install % 26) +
                                         "\",\"version\":\"0.7.1\",\"os\":\"linux\"}";
                const auto sent = Clock::now();
                const auto result = client.Post("/api/ping", body, "application/json");
                mine.push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                if (!result || result->status != 200)
                    ++failures;
            }
        });
    for (auto& sender : senders)
        sender.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    server.stop();
    serving.join();

    std::vector<double> all;
    for (const auto& mine : latencies)
        all.insert(all.end(), mine.begin(), mine.end());
    std::sort(all.begin(), all.end());
    const auto at = [&](double q) {
        return all.empty() ? 0.0 : all[std::size_t(q * double(all.size() - 1))];
    };
    std::printf("%s: %zu pings from %d installations, %d clients, %d server threads: %.0f "
                "requests/s, p50 %.2f ms, p99 %.2f ms, max %.2f ms, %d failed\n",
                kind.c_str(), all.size(), installations, clients, threads,
                double(all.size()) / seconds, at(0.5), at(0.99), all.empty() ? 0.0 : all.back(),
                failures.load());
    return failures.load() == 0 ? 0 : 1;
}
