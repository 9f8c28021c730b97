/*
 * Runs a real ServiceServer on its own thread so that a test can talk to it through an HTTP
 * client. The constructor makes the database, then the server, then the thread. The server takes
 * its time from the atomic now, which a test may move while requests are served.
 */
#pragma once
// ritmora-service running inside the test, on loopback at a free port, over a database of the
// test's own, with a wall clock the test sets.

#include "http/admin_key.h"
#include "http/service_server.h"
#include "store_fixture.h"

#include <atomic>
#include <httplib.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

namespace ritmora::service::testing {

inline const std::string adminKey = "chave do painel";

class RunningService {
public:
    explicit RunningService(ServiceConfig config, const std::string& kind = "sqlite")
        : database_(makeTestDatabase(kind)) {
        startSodium();
        // Port 0 lets the system pick a free port, which client() then asks the server for.
        config.port = 0;
        config.listen = "127.0.0.1";
        config.database = database_->address();
        if (config.adminKeyHash.empty())
            config.adminKeyHash = *hashAdminKey(adminKey);
        server_ = std::make_unique<ServiceServer>(config, [this] { return now.load(); });
        thread_ = std::thread([this] { server_->serve(); });
    }
    ~RunningService() {
        // join waits until serve returns, so stop has to come first.
        server_->stop();
        thread_.join();
    }

    std::unique_ptr<httplib::Client> client() const {
        auto c = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
        c->set_connection_timeout(5);
        c->set_read_timeout(10);
        return c;
    }

    std::atomic<UnixSeconds> now{1798770600}; // 2027-01-01T02:30:00Z

private:
    std::unique_ptr<TestDatabase> database_;
    std::unique_ptr<ServiceServer> server_;
    std::thread thread_;
};

// No answer gives null JSON; a body that does not parse gives a discarded value, not an exception.
inline nlohmann::json jsonOf(const httplib::Result& result) {
    return result ? nlohmann::json::parse(result->body, nullptr, false) : nlohmann::json();
}

} // namespace ritmora::service::testing
