#pragma once
// The service's HTTP interface, under /api: POST /ping, POST /ranking, GET /ranking?id=,
// POST /nps, POST /admin/stats (Authorization: Bearer KEY), GET /download/{platform} and
// GET /health. Every answer is JSON (but the download's redirect); a refused request gets a
// 4xx status with {"error": "…"} and changes nothing. Handlers run on the server's worker
// threads; all they share is the connection pool and the rate limiters, both thread safe.

#include "http/service_config.h"
#include "rules/calendar.h"
#include "rules/rate_limiter.h"
#include "store/connection_pool.h"

#include <functional>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace ritmora::service {

using WallClock = std::function<UnixSeconds()>;

UnixSeconds systemWallClock();

class ServiceRoutes {
public:
    ServiceRoutes(ServiceConfig config, ConnectionPool& pool, WallClock clock = systemWallClock);

    // Installs the handlers on `server` (which must outlive nothing of this object).
    void install(httplib::Server& server);

private:
    void ping(const httplib::Request& request, httplib::Response& response);
    void postRanking(const httplib::Request& request, httplib::Response& response);
    void getRanking(const httplib::Request& request, httplib::Response& response);
    void postSurvey(const httplib::Request& request, httplib::Response& response);
    void adminStatistics(const httplib::Request& request, httplib::Response& response);
    void download(const httplib::Request& request, httplib::Response& response);
    void health(const httplib::Request& request, httplib::Response& response);

    // Whether the client may send one more request; answers 429 when not.
    bool admitAddress(const httplib::Request& request, httplib::Response& response,
                      RateLimiter& limiter);
    bool admitInstallation(const std::string& installId, httplib::Response& response);
    std::string clientAddress(const httplib::Request& request) const;

    ServiceConfig config_;
    Calendar calendar_;
    ConnectionPool& pool_;
    WallClock clock_;
    RateLimiter perAddress_;
    RateLimiter perInstallation_;
    RateLimiter adminPerAddress_;
};

} // namespace ritmora::service
