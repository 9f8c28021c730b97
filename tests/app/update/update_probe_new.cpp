// The "new version" of the end-to-end update test: started by the old one once it replaced
// the program file, it does what the program does at its start (deletes the old program file)
// and leaves its version beside itself for the test to see.

#include "host/old_executable.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int, char** argv) {
    const std::filesystem::path self = std::filesystem::absolute(argv[0]);
    ritmora::host::removeOldExecutable(self);
    std::cout << PROBE_VERSION << '\n';
    std::ofstream(self.parent_path() / "probe-started.txt") << PROBE_VERSION << '\n';
    return 0;
}
