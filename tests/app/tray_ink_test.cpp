// The waitress's tray as painted: its face hides the tray displays' own places, where the rules
// put the dishes half over each other, and the dishes shown on it stand apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "restaurant/floor_day.hpp"
#include "restaurant/tray_contents.hpp"
#include "support/painted_frame.hpp"

namespace {

using testing_support::InkBox;

// Holds one game for a test. SetUp stops at the first fatal failure, so a scene that would not
// open is reported by its text and the test body does not run.
class TrayInk : public ::testing::Test, protected testing_support::PaintedFrame {
 protected:
  void SetUp() override {
    const std::string failed = open_scene();
    ASSERT_TRUE(failed.empty()) << failed;
    testing_support::open_floor_without_spawner(game, 20);
  }

  // The widest dishes, on all three slots.
  void load_tray() {
    restaurant::put_on_tray(game.world(), 0, 19, 7);
    restaurant::put_on_tray(game.world(), 1, 3, 1);
    restaurant::put_on_tray(game.world(), 2, 11, 4);
  }

  // Sprite alone can't tell a tray display from a dish painted with the same icons, so place and
  // an xscale of exactly 1 must match too. The places are read from the live objects, so ask only
  // about a frame drawn since the last step.
  bool is_tray_display(const engine::SpriteDraw& d) {
    for (int slot = 0; slot < restaurant::kTraySlots; ++slot) {
      const engine::Object* o = game.find("servido" + std::to_string(slot));
      if (o && d.sprite == o->sprite && d.x == o->x && d.y == o->y && d.xscale == 1) return true;
    }
    return false;
  }

  testing_support::GameWorld game;
};

TEST_F(TrayInk, TheTraysFaceHidesTheDisplaysOwnPlacesStandingAndWalking) {
  load_tray();
  const engine::Object* waitress = game.find("camarera");
  ASSERT_NE(waitress, nullptr);
  struct Pose {
    const char* name;
    double tap_x, tap_y;  // a station to send her to; none: standing
    bool dishes_to_her_right;
  };
  // The poses run in turn on one game, so the walk left starts from wherever the walk right had
  // brought her.
  const Pose poses[] = {{"standing", -1, -1, false},
                        {"walking right", 710, 405, true},  // to the last counter station
                        {"walking left", 48, 300, false}};  // to the drink machine
  for (const Pose& pose : poses) {
    SCOPED_TRACE(pose.name);
    if (pose.tap_x >= 0) {
      game.tap(pose.tap_x, pose.tap_y);
      game.step(12);
    }
    // Proves the tap turned her the expected way before any pictures are compared.
    EXPECT_EQ(game.find("servido0")->x > waitress->x, pose.dishes_to_her_right);
    engine::World& world = game.world();
    const engine::DrawList whole = world.draw();
    engine::DrawList without = whole;
    std::erase_if(without.sprites, [&](const engine::SpriteDraw& d) { return is_tray_display(d); });
    // One display for each slot must have gone. If the matcher found none, both lists would be
    // equal and the comparison below would pass without testing anything.
    ASSERT_EQ(whole.sprites.size(), without.sprites.size() + 3);
    EXPECT_TRUE(paint(world, whole) == paint(world, without));
  }
}

TEST_F(TrayInk, TheDishesOnTheTrayOverlapByLessThanAThird) {
  load_tray();
  game.step();
  engine::World& world = game.world();
  const engine::DrawList frame = world.draw();
  const engine::SpriteId icons = world.sprites().find("comida_iconos");
  const engine::Object* waitress = game.find("camarera");
  std::vector<InkBox> dishes;
  for (const auto& d : frame.sprites) {
    // Icons more than 80 above or below her belong to other parts of the floor. Each remaining
    // dish is painted alone, so that its box is not widened by its neighbours.
    if (d.sprite != icons || is_tray_display(d) || std::abs(d.y - waitress->y) > 80) continue;
    engine::DrawList alone;
    alone.sprites.push_back(d);
    dishes.push_back(ink(world, alone));
  }
  ASSERT_EQ(dishes.size(), 3u);
  std::sort(dishes.begin(), dishes.end(),
            [](const InkBox& a, const InkBox& b) { return a.left < b.left; });
  // Sorted by left edge, only neighbours need comparing. Both edges count as ink, hence the + 1:
  // boxes 10 to 39 and 32 to 61 share 8 columns of 30, and 24 < 30 passes, while a start at 30
  // shares 10 and fails. A gap gives zero or less and passes.
  for (size_t i = 1; i < dishes.size(); ++i) {
    const int overlap = dishes[i - 1].right - dishes[i].left + 1;
    const int narrower =
        std::min(dishes[i - 1].right - dishes[i - 1].left, dishes[i].right - dishes[i].left) + 1;
    EXPECT_LT(overlap * 3, narrower) << i;
  }
}

}  // namespace
