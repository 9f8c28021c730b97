/*
 * Checks how practice time is counted from the first keyed entry with hidden spells left out, and
 * how characters and time become words per minute. Each table row is a small script of events
 * replayed on a fresh RhythmTime, which is then read once at a given moment.
 */
#include "practice/free_practice_figures.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using ritmora::practice::RhythmTime;

namespace {

// One event at a time: 's' the first keyed entry, 'p' hidden, 'r' shown again, 'c' cleared.
struct TimeCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::vector<std::pair<char, double>> events;
    // The moment of reading, in milliseconds on the same clock as the events.
    double at;
    bool started;
    double elapsedMs;
};

class RhythmTimeCases : public ::testing::TestWithParam<TimeCase> {};

} // namespace

TEST_P(RhythmTimeCases, CountsOnlyTheTimeOnView) {
    const TimeCase& c = GetParam();
    RhythmTime time;
    for (const auto& [event, ms] : c.events) {
        switch (event) {
        case 's':
            time.start(ms);
            break;
        case 'p':
            time.pause(ms);
            break;
        case 'r':
            time.resume(ms);
            break;
        // Any letter other than 's', 'p' or 'r' clears the clock, not just 'c'.
        default:
            time.reset();
        }
    }
    EXPECT_EQ(time.started(), c.started);
    EXPECT_DOUBLE_EQ(time.elapsedMs(c.at), c.elapsedMs);
}

// In "hidden_time_left_out" 120000 ms pass and 60000 of them are hidden, leaving 60000. In the
// last row the clear at 2000 drops the first run, so only 4000 to 10000 counts: 6000.
INSTANTIATE_TEST_SUITE_P(
    Cases, RhythmTimeCases,
    ::testing::Values(
        TimeCase{"not_started", {}, 5000, false, 0},
        TimeCase{"running", {{'s', 1000}}, 61000, true, 60000},
        TimeCase{"a_second_start_changes_nothing", {{'s', 1000}, {'s', 30000}}, 61000, true, 60000},
        TimeCase{
            "hidden_time_left_out", {{'s', 0}, {'p', 30000}, {'r', 90000}}, 120000, true, 60000},
        TimeCase{"stays_still_while_hidden", {{'s', 0}, {'p', 30000}}, 500000, true, 30000},
        TimeCase{"shown_again_before_any_keying",
                 {{'p', 0}, {'r', 10000}, {'s', 20000}},
                 30000,
                 true,
                 10000},
        TimeCase{"keyed_while_hidden_waits_for_the_show",
                 {{'p', 0}, {'s', 5000}, {'r', 20000}},
                 30000,
                 true,
                 10000},
        TimeCase{"cleared", {{'s', 0}, {'c', 10000}}, 20000, false, 0},
        TimeCase{"cleared_while_hidden_then_keyed_on_view",
                 {{'s', 0}, {'p', 1000}, {'c', 2000}, {'r', 3000}, {'s', 4000}},
                 10000,
                 true,
                 6000}),
    [](const auto& info) { return std::string(info.param.name); });

// Five characters make a word: 25 in a minute are 5 words. Five in 10 ms are taken as one word in
// a second, hence 60. Four give no figure even over a full minute.
TEST(RhythmWpm, FromTheFifthKeyedCharacter) {
    EXPECT_EQ(ritmora::practice::rhythmWpm(4, 60000), std::nullopt);
    EXPECT_EQ(ritmora::practice::rhythmWpm(25, 60000), 5);
    EXPECT_EQ(ritmora::practice::rhythmWpm(5, 10), 60); // under a second counts as one
}
