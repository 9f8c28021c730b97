/*
 * Keeps one token bucket per key and refills it lazily, from the time elapsed since its last use,
 * so no timer runs. The private helpers expect take to hold the mutex, which is not recursive.
 */
#include "rules/rate_limiter.h"

#include <algorithm>

namespace ritmora::service {

RateLimiter::RateLimiter(RateLimit limit, std::size_t sweepAbove)
    : limit_(limit)
    , sweepAbove_(sweepAbove) {}

double RateLimiter::refilled(const Bucket& bucket, Clock::time_point now) const {
    const double minutes = std::chrono::duration<double, std::ratio<60>>(now - bucket.at).count();
    return std::min(limit_.burst, bucket.tokens + std::max(0.0, minutes) * limit_.perMinute);
}

// A full bucket equals the one take would create for a new key, so erasing it changes no answer.
void RateLimiter::forgetFullBuckets(Clock::time_point now) {
    std::erase_if(buckets_,
                  [&](const auto& entry) { return refilled(entry.second, now) >= limit_.burst; });
}

bool RateLimiter::take(std::string_view key, Clock::time_point now) {
    const std::lock_guard lock(mutex_);
    auto it = buckets_.find(std::string(key));
    if (it == buckets_.end()) {
        if (buckets_.size() >= sweepAbove_)
            forgetFullBuckets(now);
        it = buckets_.emplace(std::string(key), Bucket{limit_.burst, now}).first;
    }
    Bucket& bucket = it->second;
    bucket.tokens = refilled(bucket, now);
    // Threads may arrive with slightly older instants; never moving back keeps an interval from
    // being credited twice.
    bucket.at = std::max(bucket.at, now);
    if (bucket.tokens < 1.0)
        return false;
    bucket.tokens -= 1.0;
    return true;
}

std::size_t RateLimiter::keysKept() const {
    const std::lock_guard lock(mutex_);
    return buckets_.size();
}

} // namespace ritmora::service
