// ritmora-service: serves the Ritmora program's ranking, usage ping, survey and the maker's
// statistics (README, "The maker's service").

#include "http/admin_key.h"
#include "http/service_config.h"
#include "http/service_server.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace ritmora::service;

// Reads one line from standard input, so anything after the first line break is ignored. The hash
// goes to standard output alone and the complaint to stderr, so the output can be redirected as it
// is.
int hashKey() {
    std::string key;
    std::getline(std::cin, key);
    // getline removes only the "\n"; a "\r" left by a CRLF line end would become part of the
    // hashed key, and the same key typed later would not match.
    if (!key.empty() && key.back() == '\r')
        key.pop_back();
    const auto hash = hashAdminKey(key);
    if (!hash) {
        std::fprintf(stderr, "ritmora-service: give a non-empty key on standard input\n");
        return 1;
    }
    std::printf("%s\n", hash->c_str());
    return 0;
}

// Returns 2 for a command line that cannot be used, 1 when the server cannot start or throws, and
// 0 after a normal end.
int serve(const std::vector<std::string>& arguments) {
    const ConfigReading reading = readCommandLine(arguments);
    if (!reading.config) {
        std::fprintf(stderr, "ritmora-service: %s\n%s", reading.problem.c_str(),
                     usageText().c_str());
        return 2;
    }
    // SIGINT and SIGTERM end the service cleanly: a thread waits for them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Must come before ServiceServer is built: its constructor starts the sweeper's thread, and
    // new threads inherit this mask. In a thread left unblocked, the signal's default action would
    // end the process before sigwait saw it.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    try {
        ServiceServer server(*reading.config);
        if (reading.config->adminKeyHash.empty())
            std::fprintf(stderr, "ritmora-service: no admin_key_hash: the statistics answer "
                                 "401 to every key\n");
        std::printf("ritmora-service listening on %s/api\n", server.address().c_str());
        std::fflush(stdout);
        std::thread watcher([&server, signals] {
            int received = 0;
            sigwait(&signals, &received);
            server.stop();
        });
        server.serve();
        // serve() also returns when the server fails; wake the watcher either way.
        pthread_kill(watcher.native_handle(), SIGTERM);
        watcher.join();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ritmora-service: %s\n", error.what());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!startSodium()) {
        std::fprintf(stderr, "ritmora-service: libsodium cannot start\n");
        return 1;
    }
    if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h")) {
        std::printf("%s", usageText().c_str());
        return 0;
    }
    if (!arguments.empty() && arguments[0] == "hash-key")
        return hashKey();
    // The word "serve" is optional; it is dropped because readCommandLine refuses whatever does
    // not begin with "--".
    if (!arguments.empty() && arguments[0] == "serve")
        arguments.erase(arguments.begin());
    return serve(arguments);
}
