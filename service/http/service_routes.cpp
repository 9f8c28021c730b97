/*
 * Answers the HTTP requests of the service. A typical handler passes the client's address through
 * a rate limiter, reads and checks the input, and for posts from an installation passes that
 * installation's limiter too; only then does it touch the database, through a store built on a
 * pooled connection. A step that refuses has already written the answer, so the handler just
 * returns. Database failures become a 503 in one shared wrapper, while other exceptions reach the
 * server's exception handler. The limiters, pool and settings are shared by all requests.
 */
#include "http/service_routes.h"

#include "http/admin_key.h"
#include "rules/request_reading.h"
#include "rules/statistics.h"
#include "store/migrations.h"
#include "store/service_store.h"

#include <chrono>
#include <cstdio>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace ritmora::service {

namespace {

using Json = nlohmann::json;

// Answers with a JSON body go through here, so they share the no-store header. The `replace`
// handler makes dump write U+FFFD for invalid UTF-8, where the default would throw.
void sendJson(httplib::Response& response, int status, const Json& body) {
    response.status = status;
    response.set_header("Cache-Control", "no-store");
    response.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace),
                         "application/json");
}

void sendError(httplib::Response& response, int status, const std::string& message) {
    sendJson(response, status, Json{{"error", message}});
}

void sendAccepted(httplib::Response& response) {
    sendJson(response, 200, Json{{"ok", true}});
}

// Runs a handler's work, answering 503 when the database fails; the failure is logged without
// anything of the request.
template <typename Work>
void guarded(httplib::Response& response, Work work) {
    // Only SqlError is turned into a 503; anything else passes on to the exception handler set in
    // install(). The handlers write their success answer as the last step of the work, so a failed
    // query never follows an answer of 200.
    try {
        work();
    } catch (const SqlError& error) {
        std::fprintf(stderr, "ritmora-service: database failure: %s\n", error.what());
        sendError(response, 503, "the database is unavailable");
    }
}

} // namespace

UnixSeconds systemWallClock() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The settings are moved into config_ first, and the calendar and limiters are built from config_,
// not from the emptied parameter. This relies on config_ being declared before them in the class.
ServiceRoutes::ServiceRoutes(ServiceConfig config, ConnectionPool& pool, WallClock clock)
    : config_(std::move(config))
    , calendar_{config_.dayOffsetMinutes}
    , pool_(pool)
    , clock_(std::move(clock))
    , perAddress_(config_.perAddress)
    , perInstallation_(config_.perInstallation)
    , adminPerAddress_(config_.adminPerAddress) {}

// Gives the key under which the address limiters count. A proxy appends the address it saw to the
// end of X-Forwarded-For, while earlier entries may come from the client itself, so "a, b" gives
// "b". Without the setting the header is ignored and the connection's own address counts.
std::string ServiceRoutes::clientAddress(const httplib::Request& request) const {
    if (config_.trustForwardedFor && request.has_header("X-Forwarded-For")) {
        const std::string chain = request.get_header_value("X-Forwarded-For");
        const auto comma = chain.rfind(',');
        std::string last = comma == std::string::npos ? chain : chain.substr(comma + 1);
        last.erase(0, last.find_first_not_of(' '));
        return last;
    }
    return request.remote_addr;
}

// Uses up one request of the address in the given limiter. On false the 429 is already written,
// and the caller must return without touching the response.
bool ServiceRoutes::admitAddress(const httplib::Request& request, httplib::Response& response,
                                 RateLimiter& limiter) {
    if (limiter.take(clientAddress(request), RateLimiter::Clock::now()))
        return true;
    response.set_header("Retry-After", "60");
    sendError(response, 429, "too many requests from this address");
    return false;
}

// Same contract as admitAddress, but counted by installation. It can run only after the body is
// read, since the id comes from there.
bool ServiceRoutes::admitInstallation(const std::string& installId, httplib::Response& response) {
    if (perInstallation_.take(installId, RateLimiter::Clock::now()))
        return true;
    response.set_header("Retry-After", "60");
    sendError(response, 429, "too many requests from this installation");
    return false;
}

void ServiceRoutes::install(httplib::Server& server) {
    // The server itself refuses larger bodies with 413, before a handler runs; the error handler
    // below then supplies the JSON.
    server.set_payload_max_length(maxBodyBytes);
    // Wraps a member function as the callable that the server stores. The callable holds `this`,
    // so this object must live as long as the server may still call it.
    const auto route =
        [this](void (ServiceRoutes::*handler)(const httplib::Request&, httplib::Response&)) {
            return [this, handler](const httplib::Request& request, httplib::Response& response) {
                (this->*handler)(request, response);
            };
        };
    server.Post("/api/ping", route(&ServiceRoutes::ping));
    server.Post("/api/ranking", route(&ServiceRoutes::postRanking));
    server.Get("/api/ranking", route(&ServiceRoutes::getRanking));
    server.Post("/api/nps", route(&ServiceRoutes::postSurvey));
    server.Post("/api/admin/stats", route(&ServiceRoutes::adminStatistics));
    // The group becomes matches[1] in download(). Names with other characters, or longer than 32,
    // match no route and get the 404 of the error handler.
    server.Get(R"(/api/download/([a-z0-9_-]{1,32}))", route(&ServiceRoutes::download));
    server.Get("/api/health", route(&ServiceRoutes::health));
    // Whatever else: unknown paths, bodies over the cap, and failures of the server itself.
    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        // The server calls this for error statuses the handlers set as well; a body already there
        // is their own message and must stay.
        if (!response.body.empty())
            return;
        const std::string message = response.status == 404   ? "no such path"
                                    : response.status == 413 ? "the body is larger than 8 KiB"
                                                             : "the request was refused";
        sendError(response, response.status, message);
    });
    server.set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
            // The exception's text goes neither to the log nor to the client, as it could repeat
            // parts of the request.
            std::fprintf(stderr, "ritmora-service: a request failed\n");
            sendError(response, 500, "the service failed");
        });
}

// Gives the request that was read, or null after answering with the problem's status and message.
// The pointer leads into `reading`, so the callers keep that in a local variable for as long as
// they use the result.
template <typename Request>
static const Request* readOrRefuse(const Reading<Request>& reading, httplib::Response& response) {
    if (const auto* problem = std::get_if<BodyProblem>(&reading)) {
        sendError(response, problem->status, problem->message);
        return nullptr;
    }
    return &std::get<Request>(reading);
}

void ServiceRoutes::ping(const httplib::Request& request, httplib::Response& response) {
    if (!admitAddress(request, response, perAddress_))
        return;
    const auto reading = readPing(request.body);
    const PingRequest* ping = readOrRefuse(reading, response);
    // The order matters: `ping` is tested for null before its id is used, and a malformed body
    // does not count against an installation.
    if (!ping || !admitInstallation(ping->installId, response))
        return;
    guarded(response, [&] {
        pool_.with(
            [&](SqlConnection& c) { ServiceStore(c, calendar_).recordPing(*ping, clock_()); });
        sendAccepted(response);
    });
}

void ServiceRoutes::postRanking(const httplib::Request& request, httplib::Response& response) {
    if (!admitAddress(request, response, perAddress_))
        return;
    const auto reading = readRankingPost(request.body);
    const auto* post = readOrRefuse(reading, response);
    if (!post)
        return;
    // The post is a variant of upload or removal, and both carry installId. The explicit return
    // type keeps this a reference into `reading` instead of a copy.
    const std::string& id =
        std::visit([](const auto& p) -> const std::string& { return p.installId; }, *post);
    if (!admitInstallation(id, response))
        return;
    guarded(response, [&] {
        // One path serves both kinds of post: an upload saves the installation's row and a removal
        // deletes it, under the same limits and with the same answer.
        pool_.with([&](SqlConnection& c) {
            ServiceStore store(c, calendar_);
            if (const auto* upload = std::get_if<RankingUpload>(post))
                store.saveRankingRow(*upload, clock_());
            else
                store.removeRankingRow(std::get<RankingRemoval>(*post), clock_());
        });
        sendAccepted(response);
    });
}

// Counts against the address only, not the installation.
void ServiceRoutes::getRanking(const httplib::Request& request, httplib::Response& response) {
    if (!admitAddress(request, response, perAddress_))
        return;
    const auto id = readInstallId(request.get_param_value("id"));
    if (!id) {
        sendError(response, 400, "id must be a UUID");
        return;
    }
    guarded(response, [&] {
        // The page is fetched inside the pool's call and turned into JSON after it, so the
        // connection is not in use while the answer is built.
        const RankingPage page = pool_.with(
            [&](SqlConnection& c) { return ServiceStore(c, calendar_).rankingPage(*id); });
        sendJson(response, 200, rankingAnswer(page.top, page.own));
    });
}

void ServiceRoutes::postSurvey(const httplib::Request& request, httplib::Response& response) {
    if (!admitAddress(request, response, perAddress_))
        return;
    const auto reading = readSurveyPost(request.body);
    const SurveyPost* post = readOrRefuse(reading, response);
    if (!post || !admitInstallation(post->installId, response))
        return;
    guarded(response, [&] {
        pool_.with([&](SqlConnection& c) {
            ServiceStore(c, calendar_).saveSurveyAnswer(*post, clock_());
        });
        sendAccepted(response);
    });
}

void ServiceRoutes::adminStatistics(const httplib::Request& request, httplib::Response& response) {
    // Guessing the key costs a hash of 64 MiB each time and few tries a minute.
    if (!admitAddress(request, response, adminPerAddress_))
        return;
    // Must be a named variable: bearerKey returns a view into this text, which would dangle if the
    // header were passed as a temporary.
    const std::string authorization = request.get_header_value("Authorization");
    const auto key = bearerKey(authorization);
    // A missing header, a wrong key and a service without a configured hash all get the same 401.
    // The short circuit skips the costly hash when there is no key to check.
    if (!key || !adminKeyMatches(config_.adminKeyHash, *key)) {
        sendError(response, 401, "unauthorized");
        return;
    }
    guarded(response, [&] {
        // The clock is read once, and the same window serves the query and the answer, so both
        // describe the same period even when midnight passes in between.
        const StatisticsWindow window = StatisticsWindow::at(clock_(), calendar_);
        const StatisticsFacts facts = pool_.with(
            [&](SqlConnection& c) { return ServiceStore(c, calendar_).statistics(window); });
        sendJson(response, 200, statisticsAnswer(facts, window));
    });
}

void ServiceRoutes::download(const httplib::Request& request, httplib::Response& response) {
    if (!admitAddress(request, response, perAddress_))
        return;
    const std::string platform = request.matches[1];
    const auto address = config_.downloads.find(platform);
    // Looked up before the database is used, so only configured platforms are ever counted.
    if (address == config_.downloads.end()) {
        sendError(response, 404, "no download for this platform");
        return;
    }
    guarded(response, [&] {
        // Counted before the redirect is set: when the database fails, the client gets a 503 and
        // no redirect. The count is of redirects given, not of finished downloads.
        pool_.with([&](SqlConnection& c) {
            ServiceStore(c, calendar_).countDownload(platform, clock_());
        });
        response.set_header("Cache-Control", "no-store");
        response.set_redirect(address->second, 302);
    });
}

// Takes no rate limit, so frequent checks are not refused. It reads the schema version through the
// pool, so an unreachable database shows as a 503.
void ServiceRoutes::health(const httplib::Request&, httplib::Response& response) {
    guarded(response, [&] {
        const auto [kind, version] = pool_.with([](SqlConnection& c) {
            return std::pair{c.kind(), schemaVersion(c)};
        });
        sendJson(response, 200, Json{{"ok", true}, {"database", kind}, {"schema", version}});
    });
}

} // namespace ritmora::service
