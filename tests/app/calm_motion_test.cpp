// Reduced motion: the calm versions of the sparkles, the bursts and the title's breath.
#include "app/calm_motion.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "screens/completed.hpp"
#include "screens/menu_title.hpp"
#include "screens/names.hpp"
#include "support/game_world.hpp"

namespace {

using testing_support::GameWorld;

TEST(CalmMotion, SparksStayNearTheirBurstAndAreGoneSoon) {
  GameWorld game;
  game.start_day(1);
  engine::World& world = game.world();
  world.ring_burst(400, 300, engine::BurstSize::Large, 0xFFFFFF);
  world.firework_burst(200, 200, engine::BurstSize::Medium, 0xFFFF00);
  bool seen_calm = false, gone_early = false;
  for (int s = 0; s < 40; ++s) {
    game.step();
    const engine::DrawList list = world.draw();
    // Calming edits the list in place, so the full one is kept beside it for comparison.
    engine::DrawList calm = list;
    app::calm_motion(calm, world);
    std::size_t young = 0;
    for (const auto& p : list.particles) young += p.age <= app::kCalmLife;
    // Must stop the test on a mismatch, because the loop below indexes the calm list by counting
    // the young particles of the full one.
    ASSERT_EQ(calm.particles.size(), young) << s;
    std::size_t k = 0;
    for (const auto& p : list.particles) {
      if (p.age > app::kCalmLife) continue;
      // Pairs the survivors by position, which relies on calm_motion keeping their order.
      const auto& q = calm.particles[k++];
      // Only the distance from the burst's origin is scaled. The tolerance covers rounding.
      EXPECT_NEAR(std::hypot(q.x - p.from_x, q.y - p.from_y),
                  app::kCalmTravel * std::hypot(p.x - p.from_x, p.y - p.from_y), 1e-9);
      EXPECT_LE(q.alpha, p.alpha);
    }
    seen_calm = seen_calm || !calm.particles.empty();
    gone_early = gone_early || (calm.particles.empty() && !list.particles.empty());
  }
  EXPECT_TRUE(seen_calm);
  EXPECT_TRUE(gone_early);  // brief: gone while the full bursts still show
}

TEST(CalmMotion, TheTitleHoldsStillOnceItBreathesAndPopsInAsItShould) {
  GameWorld game;
  game.boot();
  engine::World& world = game.world();
  const screens::Title* title = nullptr;
  bool popped = false, breathed = false;
  for (int s = 0; s < 800; ++s) {
    game.step();
    // Looked up again after each step, as the object may not exist yet or may have been replaced.
    title = world.first_as<screens::Title>(screens::kTitle);
    if (!title) continue;
    const engine::DrawList list = world.draw();
    engine::DrawList calm = list;
    app::calm_motion(calm, world);
    ASSERT_EQ(calm.sprites.size(), list.sprites.size());
    for (std::size_t i = 0; i < list.sprites.size(); ++i) {
      // A draw entry is matched to its object by the sprite it shows.
      if (list.sprites[i].sprite != title->sprite) continue;
      if (title->breathing()) {
        // Taken from the full list, to prove that there was a breath to hold still. Without it the
        // two checks below could pass on a title that never moved.
        breathed = breathed || list.sprites[i].yscale != 1;
        EXPECT_EQ(calm.sprites[i].xscale, 1);
        EXPECT_EQ(calm.sprites[i].yscale, 1);
      } else {
        // A width strictly between 0 and 1 shows that the growth itself was seen, and not just its
        // end.
        popped = popped || (list.sprites[i].xscale > 0 && list.sprites[i].xscale < 1);
        EXPECT_EQ(calm.sprites[i], list.sprites[i]);  // the pop-in is the rules'
      }
    }
  }
  EXPECT_TRUE(popped);
  EXPECT_TRUE(breathed);
}

TEST(CalmMotion, TheGameCompletedBannerHoldsStillOnceItBreathes) {
  GameWorld game;
  game.boot();
  // Goes straight to the celebration instead of playing the days before it.
  game.world().start("room_completed");
  bool breathed = false;
  for (int s = 0; s < 900; ++s) {
    game.step();
    const auto* banner = game.world().first_as<screens::CompletedBanner>(screens::kCompletedBanner);
    // The pop-in is passed over here; only the breathing banner is held to full size.
    if (!banner || !banner->breathing()) continue;
    engine::DrawList calm = game.world().draw();
    app::calm_motion(calm, game.world());
    for (const auto& d : calm.sprites) {
      if (d.sprite != banner->sprite) continue;
      breathed = breathed || banner->yscale != 1;
      EXPECT_EQ(d.xscale, 1);
      EXPECT_EQ(d.yscale, 1);
    }
  }
  EXPECT_TRUE(breathed);
}

}  // namespace
