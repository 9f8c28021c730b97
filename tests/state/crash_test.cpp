// The stores survive the program being killed at any moment: a child process writes settings
// and progress in a tight loop and is killed with SIGKILL at random moments, 100 times.

#include "crash_values.h"
#include "state/progress_json.h"
#include "state/settings_json.h"
#include "state/settings_store.h"
#include "state/sqlite_key_value_store.h"
#include "temp_dir.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <poll.h>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace ritmora::state {
namespace {

struct Child {
    pid_t pid = -1;
    int out = -1;
};

Child startWriter(const std::filesystem::path& db, int run) {
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        const std::string runText = std::to_string(run);
        execl(RITMORA_CRASH_WRITER, RITMORA_CRASH_WRITER, db.c_str(), runText.c_str(), nullptr);
        _exit(127);
    }
    close(fds[1]);
    return {pid, fds[0]};
}

// The steps the child reported as returned, read from what it wrote before it died.
struct Reported {
    int settings = -1;
    int progress = -1;
    bool ready = false;

    void take(const std::string& lines) {
        std::istringstream in(lines);
        std::string line;
        while (std::getline(in, line)) {
            if (in.eof())
                break; // a line cut short by the kill is not a report
            if (line == "ready")
                ready = true;
            else if (line.starts_with("S "))
                settings = std::stoi(line.substr(2));
            else if (line.starts_with("P "))
                progress = std::stoi(line.substr(2));
        }
    }
};

// Reads until the deadline (or until the pipe closes when no deadline is given).
void readFor(int fd, std::string& into, std::optional<std::chrono::steady_clock::time_point> until,
             bool stopWhenReady = false) {
    char buffer[4096];
    for (;;) {
        int timeout = -1;
        if (until) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                *until - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return;
            timeout = static_cast<int>(left.count());
        }
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, timeout) <= 0)
            return;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return;
        into.append(buffer, static_cast<std::size_t>(n));
        if (stopWhenReady && into.find("ready\n") != std::string::npos)
            return;
    }
}

// The step of this run a stored settings record was written at, or -1 when it is not from it.
int settingsStep(const Settings& s, int run) {
    const std::string prefix = crash::tag(run, 0).substr(0, crash::tag(run, 0).size() - 1);
    if (!s.name.starts_with(prefix))
        return -1;
    return std::stoi(s.name.substr(prefix.size()));
}

TEST(CrashSafety, EveryReturnedSetSurvivesAKill) {
    testing::TempDir dir;
    std::mt19937 random(20261220);
    std::string settingsBefore, progressBefore; // texts found after the previous kill
    ProgressRecord progressRecordBefore;
    int stepsSeen = 0;

    for (int run = 0; run < 100; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const Child child = startWriter(dir.db(), run);
        ASSERT_GT(child.pid, 0);
        std::string output;
        const auto now = std::chrono::steady_clock::now();
        // Most kills land in the middle of the writing; some while the child is still opening.
        if (random() % 10 != 0)
            readFor(child.out, output, now + std::chrono::seconds(10), true);
        const auto delay = std::chrono::microseconds(random() % 30000);
        readFor(child.out, output, std::chrono::steady_clock::now() + delay);
        kill(child.pid, SIGKILL);
        int status = 0;
        waitpid(child.pid, &status, 0);
        readFor(child.out, output, std::nullopt); // what was in the pipe at the kill
        close(child.out);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << output;

        Reported reported;
        reported.take(output);

        auto kv = SqliteKeyValueStore::open(dir.db());
        ASSERT_FALSE(kv->takeMovedAside()) << "the database was damaged";
        for (const std::string& key : kv->keys()) {
            const Json value = Json::parse(kv->get(key).value_or(""), nullptr, false);
            ASSERT_TRUE(value.is_object()) << key << " is not a JSON record";
        }

        // Settings: the value of a step of this run at or after the last one reported, written
        // exactly as the store writes it; or, when this run wrote nothing yet, the old text.
        const std::string settingsText = kv->get("cw.settings.v1").value_or("");
        const Settings settings = *createSettingsStore(*kv).get();
        const int sStep = settingsStep(settings, run);
        if (sStep < 0) {
            EXPECT_EQ(reported.settings, -1);
            EXPECT_EQ(settingsText, settingsBefore);
        } else {
            EXPECT_GE(sStep, reported.settings);
            Settings expected =
                settingsBefore.empty() ? Settings{} : settingsFromJson(Json::parse(settingsBefore));
            crash::applySettingsStep(expected, run, sStep);
            EXPECT_EQ(settingsText, settingsToJson(expected).dump());
        }

        // Progress: the record before this run with the sessions of steps 0..k of this run.
        const std::string progressText = kv->get("cw.progress.v1").value_or("");
        const ProgressRecord progress =
            progressFromJson(Json::parse(progressText.empty() ? std::string("{}") : progressText));
        int pStep = -1;
        if (!progress.sessions.empty() &&
            progress.sessions.front().detail.starts_with("run" + std::to_string(run) + "-"))
            pStep = std::stoi(progress.sessions.front().detail.substr(
                ("run" + std::to_string(run) + "-").size()));
        EXPECT_GE(pStep, reported.progress);
        ProgressRecord expected = progressRecordBefore;
        for (int step = 0; step <= pStep; ++step)
            expected = withSession(expected, crash::sessionOf(run, step));
        if (pStep < 0)
            EXPECT_EQ(progressText, progressBefore);
        else
            EXPECT_EQ(progressText, progressToText(expected));

        if (::testing::Test::HasFailure())
            return;
        settingsBefore = settingsText;
        progressBefore = progressText;
        progressRecordBefore = progress;
        stepsSeen += pStep + 1;
    }
    // The kills must have landed while writing, not only before the first set.
    EXPECT_GT(stepsSeen, 100);
    ::testing::Test::RecordProperty("stepsWritten", stepsSeen);
}

} // namespace
} // namespace ritmora::state
