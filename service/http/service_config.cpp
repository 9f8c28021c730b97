/*
 * Builds a ServiceConfig from text, starting from the struct's defaults. File lines and
 * command-line options end in the same function, which checks and stores one named value, so both
 * accept the same names and ranges. Problems travel back as text: an empty one means success, and
 * the first real one ends the reading with no config. Files are applied before options, and the
 * certificate pair is checked only after both.
 */
#include "http/service_config.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace ritmora::service {

namespace {

// Strips spaces, tabs and the "\r" of CRLF files from both ends; a text of nothing else becomes
// empty.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "80x" is refused by the check on `end`. Leading spaces, a "+" and values too large for long are
// refused too; a "-" is accepted, as day_offset_minutes needs.
std::optional<long> wholeNumber(const std::string& text) {
    long n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return n;
}

// Sets one named value; an empty text when it was understood, else why not.
std::string apply(ServiceConfig& config, const std::string& name, const std::string& value) {
    // Both bounds are included. Text that is no number and a number out of range give the same
    // empty result, hence the same message.
    const auto number = [&](long lowest, long highest) -> std::optional<long> {
        const auto n = wholeNumber(value);
        if (!n || *n < lowest || *n > highest)
            return std::nullopt;
        return n;
    };
    const auto bad = [&] { return name + ": not a valid value: " + value; };
    if (name == "listen") {
        config.listen = value;
    } else if (name == "port") {
        const auto n = number(0, 65535);
        if (!n)
            return bad();
        config.port = int(*n);
    } else if (name == "database") {
        config.database = value;
    } else if (name == "certificate") {
        config.certificate = value;
    } else if (name == "private_key") {
        config.privateKey = value;
    } else if (name == "admin_key_hash") {
        config.adminKeyHash = value;
    } else if (name.starts_with("download.")) {
        // 9 is the length of "download.", so "download.linux" stores its address under "linux".
        // The name must equal the last part of the /api/download/ path, since the route looks it
        // up as it is.
        const std::string platform = name.substr(9);
        if (platform.empty() || !(value.starts_with("https://") || value.starts_with("http://")))
            return bad();
        config.downloads[platform] = value;
    } else if (name == "day_offset_minutes") {
        // Minutes up to 14 hours either side of UTC: -840 to 840.
        const auto n = number(-14 * 60, 14 * 60);
        if (!n)
            return bad();
        config.dayOffsetMinutes = int(*n);
    } else if (name == "installation_requests_per_minute") {
        const auto n = number(1, 1000000);
        if (!n)
            return bad();
        // Only the rate changes here; the burst keeps the default of ServiceConfig.
        config.perInstallation.perMinute = double(*n);
    } else if (name == "address_requests_per_minute") {
        const auto n = number(1, 10000000);
        if (!n)
            return bad();
        config.perAddress.perMinute = double(*n);
        // The burst follows the rate at one half, the proportion of the defaults: 600 a minute
        // gives 300. A new rate therefore replaces the burst as well.
        config.perAddress.burst = double(*n) / 2;
    } else if (name == "threads") {
        const auto n = number(1, 1024);
        if (!n)
            return bad();
        config.threads = int(*n);
    } else if (name == "trust_forwarded_for") {
        if (value != "true" && value != "false")
            return bad();
        config.trustForwardedFor = value == "true";
    } else if (name == "sweep_minutes") {
        // At most one week, 10080 minutes.
        const auto n = number(1, 7 * 24 * 60);
        if (!n)
            return bad();
        config.sweepMinutes = int(*n);
    } else {
        // Refused rather than skipped, so a misspelt name stops the start instead of leaving a
        // default silently in force.
        return "unknown setting: " + name;
    }
    return {};
}

} // namespace

// Works on its own copy of `config`: settings the text does not name keep the values passed in,
// and a failed reading leaves the caller's untouched.
ConfigReading readConfigText(const std::string& text, ServiceConfig config) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Everything from the first "#" on is dropped, so a value cannot contain one. Without a
        // "#", find gives npos and substr keeps the whole line.
        const std::string content = trimmed(line.substr(0, line.find('#')));
        if (content.empty())
            continue;
        // Only the first "=" separates, so a value may hold others, as the parameters of an
        // Argon2id hash do.
        const auto equals = content.find('=');
        if (equals == std::string::npos)
            return {std::nullopt, "line " + std::to_string(number) + ": expected name = value"};
        const std::string problem =
            apply(config, trimmed(content.substr(0, equals)), trimmed(content.substr(equals + 1)));
        if (!problem.empty())
            return {std::nullopt, "line " + std::to_string(number) + ": " + problem};
    }
    return {config, {}};
}

ConfigReading readCommandLine(const std::vector<std::string>& arguments) {
    ServiceConfig config;
    // The file first, so that an option on the command line wins over it.
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] != "--config")
            continue;
        std::ifstream file(arguments[i + 1]);
        if (!file)
            return {std::nullopt, "cannot read " + arguments[i + 1]};
        std::stringstream text;
        text << file.rdbuf();
        // Each file is applied over the result so far, so with several --config options the later
        // file wins.
        ConfigReading reading = readConfigText(text.str(), config);
        if (!reading.config)
            return {std::nullopt, arguments[i + 1] + ": " + reading.problem};
        config = *reading.config;
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Options come strictly in pairs, a name and then its value; a name at the very end has no
        // value and is refused. The increment below steps over the value.
        if (!option.starts_with("--") || i + 1 >= arguments.size())
            return {std::nullopt, "unexpected argument: " + option};
        const std::string value = arguments[++i];
        if (option == "--config")
            continue;
        // "--day-offset-minutes" becomes "day_offset_minutes", the name the file uses.
        std::string name = option.substr(2);
        for (char& c : name)
            if (c == '-')
                c = '_';
        const std::string problem = apply(config, name, value);
        if (!problem.empty())
            return {std::nullopt, problem};
    }
    // Checked after both passes, because one path may come from the file and the other from the
    // command line.
    if (config.certificate.empty() != config.privateKey.empty())
        return {std::nullopt, "give both --certificate and --private-key, or neither"};
    return {config, {}};
}

// The defaults in parentheses are typed by hand; a change to an initialiser in ServiceConfig must
// be repeated here.
std::string usageText() {
    return R"(Usage:
  ritmora-service [serve] [options]   serve the online service of the Ritmora program
  ritmora-service hash-key            read an administrator key from standard input and print
                                      the hash for admin_key_hash
  ritmora-service --help

Options (each also a "name = value" line of the --config file, with "_" for "-"):
  --config FILE                  read settings from FILE first
  --listen ADDRESS               address to listen on (127.0.0.1)
  --port N                       port (8787; 0 picks a free one)
  --database PATH|postgresql://… SQLite file (ritmora-service.sqlite3) or PostgreSQL address
  --certificate FILE             PEM certificate chain: with --private-key, serve HTTPS
  --private-key FILE             PEM private key
  --admin-key-hash HASH          hash of the administrator key (from hash-key)
  --download.PLATFORM URL        address that /api/download/PLATFORM redirects to
  --day-offset-minutes N         offset from UTC of the days counted (-180, Brasília)
  --installation-requests-per-minute N   per installation (30)
  --address-requests-per-minute N        per client address (600)
  --trust-forwarded-for true|false       take the client's address from X-Forwarded-For
  --threads N                    HTTP worker threads (16)
  --sweep-minutes N              how often old installations are removed (60)
)";
}

} // namespace ritmora::service
