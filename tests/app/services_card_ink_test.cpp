// The services' cards open over the menu: painted, neither reaches the menu's sound switch.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "screens/platform_screens.hpp"
#include "support/game_world.hpp"
#include "support/painted_frame.hpp"

namespace {

using testing_support::InkBox;

// Fatal checks in SetUp keep the test body from running, so a scene that did not open is reported
// by its own text and not as a wrong box.
class ServicesCardInk : public ::testing::Test, protected testing_support::PaintedFrame {
 protected:
  void SetUp() override {
    const std::string failed = open_scene();
    ASSERT_TRUE(failed.empty()) << failed;
    game.boot();
    game.step(330);  // the menu has popped in
  }
  testing_support::GameWorld game;
};

TEST_F(ServicesCardInk, NeitherCardReachesTheSoundSwitch) {
  engine::World& world = game.world();
  const engine::SpriteId switch_sprite = world.sprites().find("btn_musica");
  // Holds the switch's sprite alone, so the box measured from it takes in no other part of the
  // menu.
  engine::DrawList sound_switch;
  for (const auto& s : world.draw().sprites) {
    if (s.sprite == switch_sprite) sound_switch.sprites.push_back(s);
  }
  // With none there would be nothing to measure, and with two the box would span both.
  ASSERT_EQ(sound_switch.sprites.size(), 1u);
  const InkBox button = ink(world, sound_switch);
  const std::function<void(engine::World&)> screens[] = {screens::show_achievements,
                                                         screens::show_leaderboards};
  for (const auto& show : screens) {
    show(world);
    ASSERT_TRUE(world.overlay());
    SCOPED_TRACE(world.overlay()->name);
    // Only the overlay's sprites are copied, so the menu drawn beneath, the switch included,
    // cannot widen the card's box.
    engine::DrawList card;
    card.overlay_sprites = world.draw().overlay_sprites;
    const InkBox board = ink(world, card);
    ASSERT_FALSE(board.empty());
    // Being clear on one axis is enough. The comparisons are strict: a card ending at 700 and a
    // switch starting at 700 count as touching.
    const bool apart = board.right < button.left || button.right < board.left ||
                       board.bottom < button.top || button.bottom < board.top;
    EXPECT_TRUE(apart) << "card " << board.left << ".." << board.right << " x " << board.top << ".."
                       << board.bottom << ", switch from " << button.left << ", " << button.top;
    game.tap(427, 240);
    game.step(2);
  }
}

}  // namespace
