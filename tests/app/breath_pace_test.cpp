/*
 * Checks when a new draw list is worth painting, given the time in milliseconds-like ticks passed
 * beside it. The menu helper builds two sprites, the second stretched as a breathing title is, and
 * the tests feed such lists to a pace with an interval of 50. A change of that stretch alone waits
 * for the interval, while other changes, an identical list or a forgotten output are due at once.
 */
#include "app/breath_pace.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

engine::DrawList menu(double title_scale) {
  engine::DrawList list;
  list.sprites.push_back({.sprite = 1, .x = 427, .y = 240});
  // The two scales always sum to 2, so 1.03 wide goes with 0.97 high.
  list.sprites.push_back(
      {.sprite = 2, .x = 427, .y = 120, .xscale = title_scale, .yscale = 2 - title_scale});
  return list;
}

TEST(BreathPace, ASizeAloneRepaintsOncePerInterval) {
  BreathPace pace(50);
  EXPECT_TRUE(pace.due(menu(1.00), 0));
  EXPECT_FALSE(pace.due(menu(1.01), 17));
  EXPECT_FALSE(pace.due(menu(1.02), 33));
  // The size it has when the interval is over, not the one it was skipped at.
  EXPECT_TRUE(pace.due(menu(1.03), 50));
  EXPECT_FALSE(pace.due(menu(1.04), 67));
}

TEST(BreathPace, AnyOtherChangeIsPaintedAtOnce) {
  struct Case {
    const char* what;
    void (*change)(engine::DrawList&);
  };
  const Case cases[] = {
      {"a move", [](engine::DrawList& l) { l.sprites[0].x += 1; }},
      {"another frame", [](engine::DrawList& l) { l.sprites[1].frame = 1; }},
      {"a fade", [](engine::DrawList& l) { l.sprites[1].alpha = 0.5; }},
      {"a new picture", [](engine::DrawList& l) { l.sprites.push_back({.sprite = 3}); }},
      {"a spark", [](engine::DrawList& l) { l.particles.push_back({}); }},
      {"a word", [](engine::DrawList& l) { l.words.push_back({.text = "Play"}); }},
      {"an overlay", [](engine::DrawList& l) { l.overlay_sprites.push_back({.sprite = 4}); }},
      {"a pop-in's growth", [](engine::DrawList& l) { l.sprites[1].xscale = 0.5; }},
  };
  for (const auto& c : cases) {
    BreathPace pace(50);
    ASSERT_TRUE(pace.due(menu(1.00), 0));
    // The stretch to 1.01 alone would be held back at 17, so a paint here is owed to the added
    // change. The pop-in row sets xscale to 0.5 beside a yscale of 0.99, which breaks the sum of
    // 2.
    auto changed = menu(1.01);
    c.change(changed);
    EXPECT_TRUE(pace.due(changed, 17)) << c.what;
  }
}

TEST(BreathPace, TheSameListAndAForgottenOutputArePainted) {
  BreathPace pace(50);
  ASSERT_TRUE(pace.due(menu(1.00), 0));
  EXPECT_TRUE(pace.due(menu(1.00), 17));
  pace.forget();
  EXPECT_TRUE(pace.due(menu(1.01), 33));
  // The interval now runs from the paint at 33, so 50 is only 17 into it.
  EXPECT_FALSE(pace.due(menu(1.02), 50));
}

}  // namespace
}  // namespace app
