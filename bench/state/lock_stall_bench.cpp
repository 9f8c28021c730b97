// How long the interface thread stalls on the learner's database while another process holds
// it: a child process takes the lock and keeps it for a while (arg 0, in seconds), and the
// interface side records a practice result every 20 ms, as a learner keying away would, and
// runs the store's retries when their timer is due, as the event loop would. Counters: the
// longest single stall of a write or a retry, the open (with every store's first read) for the
// whole-file hold, how many writes were made, and how long after the release the last change
// was on disk.
//
// arg 1: 0 — the other process holds the write lock (BEGIN IMMEDIATE: readers go on);
//        1 — it holds the whole file (exclusive locking mode, taken before the store opens:
//            not even reading works).
//
// The database is a real file in a temporary folder; the lock is another process's.

#include "state/learner_state.h"
#include "state/progress_store.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace ritmora::state;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The interface thread's timer, run by the loop below.
class LoopTimer final : public RetryTimer {
public:
    void start(std::chrono::milliseconds delay, std::function<void()> action) override {
        due_ = Clock::now() + delay;
        action_ = std::move(action);
    }
    void stop() override { action_ = nullptr; }
    // Runs the action if it is due; whether it ran.
    bool runIfDue() {
        if (!action_ || Clock::now() < due_)
            return false;
        auto action = std::exchange(action_, nullptr);
        action();
        return true;
    }

private:
    Clock::time_point due_;
    std::function<void()> action_;
};

// A child process that takes the lock, says so through a pipe, holds it for `seconds` and
// ends its transaction.
pid_t holdInChild(const std::filesystem::path& file, int seconds, bool wholeFile) {
    int ready[2];
    if (pipe(ready) != 0)
        std::abort();
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        const char* take = wholeFile
                               ? "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                                 "INSERT OR REPLACE INTO kv VALUES('other', 'x')"
                               : "BEGIN IMMEDIATE; INSERT OR REPLACE INTO kv VALUES('other', 'x')";
        const char ok = sqlite3_exec(db, take, nullptr, nullptr, nullptr) == SQLITE_OK ? 1 : 0;
        [[maybe_unused]] const auto sent = write(ready[1], &ok, 1);
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        _exit(0);
    }
    close(ready[1]);
    char ok = 0;
    if (read(ready[0], &ok, 1) != 1 || !ok)
        std::abort();
    close(ready[0]);
    return child;
}

void writesWhileAnotherProcessHoldsTheFile(benchmark::State& state) {
    const int seconds = static_cast<int>(state.range(0));
    const bool wholeFile = state.range(1) == 1;
    for (auto _ : state) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ritmora-lock-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        const std::filesystem::path dir = pattern;
        const auto file = dir / "ritmora.sqlite3";
        openLearnerState(file); // the file and its table, as an earlier run left them

        LoopTimer timer;
        SqliteKeyValueStore::Options options;
        options.retryTimer = &timer;
        std::unique_ptr<LearnerState> learner;
        if (!wholeFile)
            learner = openLearnerState(file, options);
        const pid_t child = holdInChild(file, seconds, wholeFile);
        double longest = 0;
        double openMs = 0;
        if (wholeFile) {
            const auto start = Clock::now();
            learner = openLearnerState(file, options);
            openMs = msSince(start);
        }

        int writes = 0;
        int status = 0;
        while (waitpid(child, &status, WNOHANG) == 0) {
            auto start = Clock::now();
            recordItemResult(learner->stores->progress, "alfabeto", "E", Direction::Rx,
                             ++writes % 2 == 0);
            longest = std::max(longest, msSince(start));
            start = Clock::now();
            if (timer.runIfDue())
                longest = std::max(longest, msSince(start));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        const auto released = Clock::now();
        // The learner carries on. Held since the start, the file had no record to read, so the
        // results stood in memory only; this change reads the stored record and lands on it.
        if (wholeFile)
            recordItemResult(learner->stores->progress, "alfabeto", "E", Direction::Rx, true);
        while (learner->persistent->hasPending()) {
            const auto start = Clock::now();
            if (timer.runIfDue())
                longest = std::max(longest, msSince(start));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const double landedMs = msSince(released);
        const std::string last = learner->stores->progress.currentText();
        learner.reset();
        if (SqliteKeyValueStore::open(file)->get("cw.progress.v1") != last)
            state.SkipWithError("the last change did not land");

        state.counters["longest_stall_ms"] = longest;
        state.counters["open_ms"] = openMs;
        state.counters["writes"] = writes;
        state.counters["landed_after_release_ms"] = landedMs;
        std::filesystem::remove_all(dir);
    }
}
BENCHMARK(writesWhileAnotherProcessHoldsTheFile)
    ->ArgNames({"hold_s", "whole_file"})
    ->Args({10, 0})
    ->Args({10, 1})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
