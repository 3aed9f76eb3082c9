// The rate limit's window: counts per key, all forgotten when the window ends.
#include "server/rate_limit.hpp"

#include <gtest/gtest.h>

namespace {

using server::RateLimit;

// The time is passed in, so nothing sleeps. The window opens at start: at 59 seconds a fourth call
// is refused while another key passes, and at 60 a new window begins.
TEST(RateLimit, EachKeyHasItsShareOfAWindowAndANewWindowForgetsThemAll) {
  RateLimit limit(3, std::chrono::seconds(60));
  const auto start = RateLimit::Clock::now();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(limit.allow("10.0.0.1", start));
  EXPECT_FALSE(limit.allow("10.0.0.1", start + std::chrono::seconds(59)));
  EXPECT_TRUE(limit.allow("10.0.0.2", start + std::chrono::seconds(59)));
  EXPECT_TRUE(limit.allow("10.0.0.1", start + std::chrono::seconds(60)));
}

// With a limit of 0 a thousand calls on one key pass.
TEST(RateLimit, ZeroLetsEverythingThrough) {
  RateLimit limit(0, std::chrono::seconds(60));
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(limit.allow("a"));
}

}  // namespace
