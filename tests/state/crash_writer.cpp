// Helper of the crash test: writes settings and progress through the real stores in a tight
// loop until it is killed, and reports on stdout each step whose set has returned
// ("S <step>" for settings, "P <step>" for progress). Arguments: database file, run number.

#include "crash_values.h"
#include "state/settings_store.h"
#include "state/sqlite_key_value_store.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

void report(const std::string& line) {
    const std::string text = line + "\n";
    // Unbuffered: the line is in the pipe before the next set starts.
    if (write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        std::_Exit(3);
}

} // namespace

int main(int argc, char** argv) {
    using namespace ritmora::state;
    if (argc != 3)
        return 2;
    const int run = std::atoi(argv[2]);
    auto kv = SqliteKeyValueStore::open(argv[1]);
    auto settings = createSettingsStore(*kv);
    auto progress = createProgressStore(*kv);
    report("ready");
    for (int step = 0;; ++step) {
        updateSettings(settings, [&](Settings& s) { crash::applySettingsStep(s, run, step); });
        report("S " + std::to_string(step));
        recordSession(progress, crash::sessionOf(run, step));
        report("P " + std::to_string(step));
    }
}
