#include "rules/rate_limiter.h"

#include <gtest/gtest.h>

namespace ritmora::service {
namespace {

using namespace std::chrono_literals;

TEST(ServiceRateLimiter, AllowsTheBurstThenRefillsAtTheRate) {
    RateLimiter limiter(RateLimit{60, 3}); // one a second, three at once
    const auto start = RateLimiter::Clock::time_point{} + 1h;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(limiter.take("a", start)) << i;
    EXPECT_FALSE(limiter.take("a", start));
    EXPECT_TRUE(limiter.take("b", start)); // another key has its own bucket
    EXPECT_FALSE(limiter.take("a", start + 900ms));
    EXPECT_TRUE(limiter.take("a", start + 1000ms));
    EXPECT_FALSE(limiter.take("a", start + 1500ms));
    // A long pause refills no more than the burst.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(limiter.take("a", start + 1h)) << i;
    EXPECT_FALSE(limiter.take("a", start + 1h));
}

TEST(ServiceRateLimiter, ForgetsRefilledBucketsWhenManyAreKept) {
    RateLimiter limiter(RateLimit{60, 2}, 100);
    const auto start = RateLimiter::Clock::time_point{} + 1h;
    for (int i = 0; i < 100; ++i)
        limiter.take("address " + std::to_string(i), start);
    EXPECT_EQ(limiter.keysKept(), 100u);
    limiter.take("newcomer", start + 10s);
    EXPECT_EQ(limiter.keysKept(), 1u);
    // An emptied bucket is not forgotten: its client stays limited.
    limiter.take("newcomer", start + 10s);
    EXPECT_FALSE(limiter.take("newcomer", start + 10s));
}

} // namespace
} // namespace ritmora::service
