#include "app/schedules.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ritmora::app {
namespace {

// A schedule that writes what happens to it into `log`.
Schedules::Start recorded(std::vector<std::string>& log, std::string name) {
    return [&log, name] {
        log.push_back("start " + name);
        return [&log, name] { log.push_back("stop " + name); };
    };
}

TEST(Schedules, StartInOrderAndStopInReverse) {
    std::vector<std::string> log;
    Schedules schedules;
    schedules.add(recorded(log, "updates"));
    schedules.add(recorded(log, "ping"));
    schedules.add(recorded(log, "ranking"));
    schedules.startAll();
    schedules.startAll(); // already running
    EXPECT_TRUE(schedules.running());
    schedules.stopAll();
    schedules.stopAll(); // already stopped
    EXPECT_FALSE(schedules.running());
    EXPECT_EQ(log, (std::vector<std::string>{"start updates", "start ping", "start ranking",
                                             "stop ranking", "stop ping", "stop updates"}));
}

TEST(Schedules, StartAgainAfterAStopAndStopAtTheEnd) {
    std::vector<std::string> log;
    {
        Schedules schedules;
        schedules.add(recorded(log, "survey"));
        schedules.stopAll(); // never started: nothing to stop
        schedules.startAll();
        schedules.stopAll();
        schedules.startAll();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"start survey", "stop survey", "start survey",
                                             "stop survey"}));
}

// A schedule added while the others run joins them at the next start; a stop that stops
// everything again finds nothing left to stop.
TEST(Schedules, AddedWhileRunningAndStopsThatStopAgain) {
    std::vector<std::string> log;
    Schedules schedules;
    schedules.add([&]() -> Schedules::Stop {
        log.push_back("start first");
        return [&] {
            log.push_back("stop first");
            schedules.stopAll();
        };
    });
    schedules.startAll();
    schedules.add(recorded(log, "late"));
    schedules.stopAll();
    schedules.startAll();
    schedules.stopAll();
    EXPECT_EQ(log, (std::vector<std::string>{"start first", "stop first", "start first",
                                             "start late", "stop late", "stop first"}));
}

} // namespace
} // namespace ritmora::app
