#include "server/limits/token_buckets.h"

#include <gtest/gtest.h>

namespace brimbo::server {
namespace {

TEST(TokenBuckets, RefillAtTheirRateAndHoldABoundedNumberOfKeys) {
    TokenBuckets buckets({.burst = 2, .every = 10}, 2);
    EXPECT_TRUE(buckets.Take("a", 0));
    EXPECT_TRUE(buckets.Take("a", 0));
    EXPECT_FALSE(buckets.Take("a", 9));
    EXPECT_TRUE(buckets.Take("a", 10));
    buckets.GiveBack("a");
    EXPECT_TRUE(buckets.Take("a", 10));
    EXPECT_FALSE(buckets.Take("a", 5));  // a clock that steps back gives nothing

    EXPECT_TRUE(buckets.Take("b", 10));
    EXPECT_TRUE(buckets.Take("c", 10));  // beyond the bound others are forgotten, rather than new keys refused
    EXPECT_TRUE(buckets.Take("c", 10));
    EXPECT_FALSE(buckets.Take("c", 10));
    buckets.Reset("c");
    EXPECT_TRUE(buckets.Take("c", 10) && buckets.Take("c", 10));
}

}  // namespace
}  // namespace brimbo::server
