#pragma once
// One running service: the database migrated, the connection pool, the routes on an HTTP or
// HTTPS server bound to the configured address, and the retention sweep.

#include "http/retention_sweeper.h"
#include "http/service_config.h"
#include "http/service_routes.h"

#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace ritmora::service {

class ServiceServer {
public:
    // Opens and migrates the database and binds the port; throws std::runtime_error (SqlError
    // among them) when either fails.
    explicit ServiceServer(ServiceConfig config, WallClock clock = systemWallClock);
    ~ServiceServer();

    int port() const { return port_; }
    bool secure() const { return secure_; }
    std::string address() const; // "http://127.0.0.1:8787"

    // Serves until stop() is called (from another thread or a signal's watcher).
    void serve();
    void stop();

private:
    ServiceConfig config_;
    ConnectionPool pool_;
    std::unique_ptr<httplib::Server> server_;
    std::unique_ptr<ServiceRoutes> routes_;
    std::unique_ptr<RetentionSweeper> sweeper_;
    int port_ = 0;
    bool secure_ = false;
};

} // namespace ritmora::service
