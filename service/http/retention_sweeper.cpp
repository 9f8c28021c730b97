/*
 * Runs the periodic removal of old installations on a background thread, which starts in the
 * constructor and is joined in the destructor. Each round reads the clock, sweeps through a pooled
 * connection and then sleeps until the interval ends or a stop is asked. The mutex guards only the
 * stop flag, not the sweep.
 */
#include "http/retention_sweeper.h"

#include "rules/retention.h"
#include "store/service_store.h"

#include <cstdio>

namespace ritmora::service {

RetentionSweeper::RetentionSweeper(ConnectionPool& pool, Calendar calendar, WallClock clock,
                                   std::chrono::minutes interval)
    : pool_(pool)
    , calendar_(calendar)
    , clock_(std::move(clock))
    , interval_(interval)
    , thread_([this] { run(); }) {}

RetentionSweeper::~RetentionSweeper() {
    {
        // Set under the mutex, so the change cannot fall between the thread's check of the flag
        // and its wait, which would lose the wake-up.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::int64_t RetentionSweeper::sweepOnce() {
    const UnixSeconds now = clock_();
    return pool_.with([&](SqlConnection& connection) {
        return ServiceStore(connection, calendar_).sweep(retentionCutoff(now), now).installations;
    });
}

void RetentionSweeper::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        lock.unlock();
        try {
            const std::int64_t removed = sweepOnce();
            if (removed > 0)
                std::fprintf(stderr,
                             "ritmora-service: removed %lld installations unseen for 13 "
                             "months\n",
                             static_cast<long long>(removed));
        } catch (const SqlError& error) {
            std::fprintf(stderr, "ritmora-service: the sweep failed: %s\n", error.what());
        }
        lock.lock();
        wake_.wait_for(lock, interval_, [this] { return stopping_; });
    }
}

} // namespace ritmora::service
