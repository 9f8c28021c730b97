#pragma once
// Removes installations unseen for 13 months (rules/retention.h) at start and then every
// `interval`, on a thread of its own that waits on a condition variable, so stopping it is
// immediate. With several instances each sweeps; the deletes are idempotent.

#include "http/service_routes.h"
#include "store/connection_pool.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace ritmora::service {

class RetentionSweeper {
public:
    RetentionSweeper(ConnectionPool& pool, Calendar calendar, WallClock clock,
                     std::chrono::minutes interval);
    ~RetentionSweeper();
    RetentionSweeper(const RetentionSweeper&) = delete;
    RetentionSweeper& operator=(const RetentionSweeper&) = delete;

    // One sweep now, on the caller's thread; returns the installations removed.
    std::int64_t sweepOnce();

private:
    void run();

    ConnectionPool& pool_;
    Calendar calendar_;
    WallClock clock_;
    std::chrono::minutes interval_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace ritmora::service
