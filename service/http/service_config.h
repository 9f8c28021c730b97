#pragma once
// What ritmora-service is told at start: from a configuration file of "name = value" lines
// ("#" begins a comment) and from the command line, which wins.

#include "rules/rate_limiter.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ritmora::service {

struct ServiceConfig {
    std::string listen = "127.0.0.1";
    int port = 8787;                                  // 0: any free port, printed at start
    std::string database = "ritmora-service.sqlite3"; // a file, or postgresql://…
    std::string certificate; // PEM files: both given, the service speaks HTTPS
    std::string privateKey;
    std::string adminKeyHash; // from `ritmora-service hash-key`; empty: the dashboard is closed
    std::map<std::string, std::string> downloads; // platform → the file's address
    int dayOffsetMinutes = -180;
    RateLimit perInstallation{30, 20}; // requests a minute, burst
    RateLimit perAddress{600, 300};
    RateLimit adminPerAddress{10, 5};
    int threads = 16;
    // Behind a reverse proxy the client's address is the last one of X-Forwarded-For.
    bool trustForwardedFor = false;
    int sweepMinutes = 60;
};

struct ConfigReading {
    std::optional<ServiceConfig> config;
    std::string problem; // when there is no config
};

// Applies "name = value" lines to `config`.
ConfigReading readConfigText(const std::string& text, ServiceConfig config);

// Applies the command line's options (after the sub-command), a --config file first.
ConfigReading readCommandLine(const std::vector<std::string>& arguments);

std::string usageText();

} // namespace ritmora::service
