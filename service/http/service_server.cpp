#include "http/service_server.h"

#include "store/migrations.h"
#include "store/open_connection.h"

#include <httplib.h>
#include <stdexcept>
#include <sys/socket.h>

namespace ritmora::service {

ServiceServer::ServiceServer(ServiceConfig config, WallClock clock)
    : config_(std::move(config))
    , pool_([database = config_.database] { return openConnection(database); }) {
    pool_.with([](SqlConnection& connection) { migrate(connection); });
    secure_ = !config_.certificate.empty();
    if (secure_) {
        auto server = std::make_unique<httplib::SSLServer>(config_.certificate.c_str(),
                                                           config_.privateKey.c_str());
        if (!server->is_valid())
            throw std::runtime_error("cannot use the certificate and private key given");
        server_ = std::move(server);
    } else {
        server_ = std::make_unique<httplib::Server>();
    }
    // Answers are small: sent at once, not held back waiting for the client's acknowledgement.
    server_->set_tcp_nodelay(true);
    // A load balancer or a busy client keeps its connection for many requests.
    server_->set_keep_alive_max_count(10000);
    const int threads = config_.threads;
    server_->new_task_queue = [threads] { return new httplib::ThreadPool(std::size_t(threads)); };
    // cpp-httplib listens with a backlog of 5, so a burst of new connections (a load
    // balancer opening its pool) would wait a whole SYN retry of 1 s: the listening socket is
    // kept here and given a longer queue once bound.
    int listening = -1;
    server_->set_socket_options([&listening](int socket) {
        httplib::default_socket_options(socket);
        listening = socket;
    });
    routes_ = std::make_unique<ServiceRoutes>(config_, pool_, clock);
    routes_->install(*server_);
    port_ = config_.port == 0
                ? server_->bind_to_any_port(config_.listen)
                : (server_->bind_to_port(config_.listen, config_.port) ? config_.port : -1);
    if (port_ <= 0)
        throw std::runtime_error("cannot listen on " + config_.listen + " port " +
                                 std::to_string(config_.port));
    if (listening >= 0)
        ::listen(listening, SOMAXCONN);
    server_->set_socket_options(httplib::default_socket_options);
    sweeper_ = std::make_unique<RetentionSweeper>(pool_, Calendar{config_.dayOffsetMinutes}, clock,
                                                  std::chrono::minutes(config_.sweepMinutes));
}

ServiceServer::~ServiceServer() {
    stop();
    sweeper_.reset();
}

std::string ServiceServer::address() const {
    const bool v6 = config_.listen.find(':') != std::string::npos;
    const std::string host = v6 ? "[" + config_.listen + "]" : config_.listen;
    return std::string(secure_ ? "https://" : "http://") + host + ":" + std::to_string(port_);
}

void ServiceServer::serve() {
    server_->listen_after_bind();
}

void ServiceServer::stop() {
    if (server_)
        server_->stop();
}

} // namespace ritmora::service
