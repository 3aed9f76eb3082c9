// The page's address: what it may ask of the browser build, and what it must not break.
#include <gtest/gtest.h>

#include "app/web_options.hpp"

namespace {

TEST(WebOptionsTest, ReadsEveryKnownKey) {
  const auto o = app::parse_web_query("?script=1&seed=42&day=7&bench=1");
  EXPECT_TRUE(o.script);
  EXPECT_TRUE(o.bench);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.day, 7);
}

// Subtitles are asked for; reduced motion follows the browser unless the address says.
TEST(WebOptionsTest, PresentationKeys) {
  // Reduced motion has three states: nullopt, when the address is silent, must stay distinct from
  // an explicit false.
  EXPECT_TRUE(app::parse_web_query("?subtitles=1").subtitles);
  EXPECT_FALSE(app::parse_web_query("?subtitles=0").subtitles);
  EXPECT_FALSE(app::parse_web_query("").subtitles);
  EXPECT_EQ(app::parse_web_query("").reduced_motion, std::nullopt);
  EXPECT_EQ(app::parse_web_query("?reduced_motion=1").reduced_motion, true);
  EXPECT_EQ(app::parse_web_query("?reduced_motion=off").reduced_motion, false);
}

// Unknown keys and empty pairs are passed over without an error. For seed and day the check is
// that no value is held, which differs from holding 0.
TEST(WebOptionsTest, NothingAskedIsAPlainGame) {
  for (const char* query : {"", "?", "?utm_source=x", "?&&"}) {
    const auto o = app::parse_web_query(query);
    EXPECT_FALSE(o.script) << query;
    EXPECT_FALSE(o.bench) << query;
    EXPECT_FALSE(o.seed) << query;
    EXPECT_FALSE(o.day) << query;
  }
}

// A key with no value counts as on, and a key must match whole: "scripts" does not set script.
TEST(WebOptionsTest, FlagsAreOnUnlessPlainlyOff) {
  struct Case {
    const char* query;
    bool script;
  };
  const Case cases[] = {{"script", true},        {"script=1", true},   {"script=yes", true},
                        {"?script=0", false},    {"script=no", false}, {"script=off", false},
                        {"script=false", false}, {"scripts=1", false}};
  for (const auto& c : cases) EXPECT_EQ(app::parse_web_query(c.query).script, c.script) << c.query;
}

// Day runs from 1 to 20, so 0 and 21 are dropped. Seed takes the full unsigned 64-bit range, up to
// 18446744073709551615, and 0 is a real seed, not a missing one. A stray character drops the whole
// value: "12x" is not read as 12.
TEST(WebOptionsTest, NumbersThatMakeNoSenseAreLeftOut) {
  struct Case {
    const char* query;
    std::optional<std::uint64_t> seed;
    std::optional<int> day;
  };
  const Case cases[] = {
      {"seed=0&day=1", 0u, 1},
      {"seed=-3&day=0", std::nullopt, std::nullopt},
      {"seed=12x&day=21", std::nullopt, std::nullopt},
      {"seed=&day=", std::nullopt, std::nullopt},
      {"seed=18446744073709551615&day=20", 18446744073709551615u, 20},
  };
  for (const auto& c : cases) {
    const auto o = app::parse_web_query(c.query);
    EXPECT_EQ(o.seed, c.seed) << c.query;
    EXPECT_EQ(o.day, c.day) << c.query;
  }
}

}  // namespace
