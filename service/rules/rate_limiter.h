#pragma once
// Token buckets, one per key (an installation identifier or a client address): each holds up
// to `burst` requests and refills at `perMinute`. The buckets live in this process only; with
// several instances behind a load balancer each keeps its own, so a client gets at most the
// limit times the number of instances. That bounds abuse without making the service hold
// state that matters: losing the buckets (a restart) only forgives a client. Addresses are
// kept here and nowhere else, and a bucket that has refilled is forgotten.
// Thread safe: the HTTP threads share one limiter.

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ritmora::service {

struct RateLimit {
    double perMinute = 60;
    double burst = 20;
};

class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    explicit RateLimiter(RateLimit limit, std::size_t sweepAbove = 10000);

    // Takes one request from the key's bucket at `now`; false when it is empty.
    bool take(std::string_view key, Clock::time_point now);

    std::size_t keysKept() const;

private:
    struct Bucket {
        double tokens = 0;
        Clock::time_point at;
    };

    double refilled(const Bucket& bucket, Clock::time_point now) const;
    void forgetFullBuckets(Clock::time_point now);

    RateLimit limit_;
    std::size_t sweepAbove_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

} // namespace ritmora::service
