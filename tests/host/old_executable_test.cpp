/*
 * Checks how the name of the set-aside program file is formed, and that deleting it spares the
 * program and does not throw when there is nothing to delete.
 */
#include "host/old_executable.h"

#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace ritmora::host;

TEST(OldExecutable, PathReplacesTheExtension) {
    EXPECT_EQ(oldExecutablePath("C:/Apps/Ritmora.exe"), fs::path("C:/Apps/Ritmora.old.exe"));
    // Without an extension to replace, the suffix is simply appended.
    EXPECT_EQ(oldExecutablePath("/opt/ritmora/ritmora"), fs::path("/opt/ritmora/ritmora.old.exe"));
}

TEST(OldExecutable, RemovesTheOldFileAndToleratesItsAbsence) {
    // The process id keeps simultaneous runs apart.
    const fs::path dir = fs::temp_directory_path() / ("ritmora-old-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path program = dir / "Ritmora.exe";
    std::ofstream(program) << "new";
    std::ofstream(dir / "Ritmora.old.exe") << "old";
    removeOldExecutable(program);
    EXPECT_FALSE(fs::exists(dir / "Ritmora.old.exe"));
    EXPECT_TRUE(fs::exists(program));
    EXPECT_NO_THROW(removeOldExecutable(program));
    EXPECT_NO_THROW(removeOldExecutable(dir / "missing" / "x.exe"));
    fs::remove_all(dir);
}
