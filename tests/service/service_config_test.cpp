/*
 * Checks how settings are read from a file, from the command line and from plain text. A refused
 * input leaves the reading's config empty, so the first test asserts that it holds a value before
 * looking inside. Where both sources name a setting, as with port 9000 in the file and 9100 in the
 * arguments, the argument is kept.
 */
#include "http/service_config.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace ritmora::service {
namespace {

TEST(ServiceConfigReading, ReadsTheFileThenLetsTheCommandLineWin) {
    const auto file = std::filesystem::temp_directory_path() / "ritmora-service-test.conf";
    // The temporary stream closes at the end of this statement, so the whole text is written
    // before readCommandLine opens the file.
    std::ofstream(file) << "# the maker's service\n"
                           "port = 9000\n"
                           "database = postgresql://ritmora@/ritmora\n"
                           "download.linux = https://ritmora.example/a.deb  # the package\n"
                           "admin_key_hash = $argon2id$v=19$m=65536,t=2,p=1$abc$def\n";
    const auto reading =
        readCommandLine({"--config", file.string(), "--port", "9100", "--listen", "::1"});
    std::filesystem::remove(file);
    ASSERT_TRUE(reading.config.has_value()) << reading.problem;
    EXPECT_EQ(reading.config->port, 9100);
    EXPECT_EQ(reading.config->listen, "::1");
    EXPECT_EQ(reading.config->database, "postgresql://ritmora@/ritmora");
    EXPECT_EQ(reading.config->downloads.at("linux"), "https://ritmora.example/a.deb");
    EXPECT_EQ(reading.config->adminKeyHash, "$argon2id$v=19$m=65536,t=2,p=1$abc$def");
}

TEST(ServiceConfigReading, RefusesWhatItCannotUse) {
    // 70000 is above 65535, the highest port there is.
    for (const char* text : {"port = 70000\n", "port = nine\n", "colour = blue\n", "just words\n",
                             "download.linux = ftp://x\n", "trust_forwarded_for = yes\n"})
        EXPECT_FALSE(readConfigText(text, ServiceConfig{}).config.has_value()) << text;
    EXPECT_FALSE(readCommandLine({"--certificate", "a.pem"}).config.has_value());
    EXPECT_FALSE(readCommandLine({"--port"}).config.has_value());
    EXPECT_FALSE(readCommandLine({"stray"}).config.has_value());
}

} // namespace
} // namespace ritmora::service
