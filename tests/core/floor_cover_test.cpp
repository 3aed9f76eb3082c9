// Each cover of the floor against each control that stands under it: the restock panel takes
// every tap, the day-result banners those of the controls they slide across, the day's opening
// banners those of the floor's own controls.
#include <gtest/gtest.h>

#include <string>

#include "core/floor_cover.hpp"
#include "core/names.hpp"
#include "restaurant/floor_day.hpp"
#include "restaurant/layout.hpp"
#include "restaurant/names.hpp"

namespace {

using testing_support::GameWorld;

struct CoverCase {
  std::string_view cover;
  bool menu_button_acts;
  bool sound_switch_acts;
  bool telephone_acts;
};

constexpr CoverCase kCases[] = {
    {core::kRestockPanel, false, false, false}, {core::kDayCompleted, true, false, false},
    {core::kDayFailed, true, false, false},     {core::kDayBanner, true, true, true},
    {core::kLetsGo, true, true, true},
};

enum class Control { kMenuButton, kSoundSwitch, kTelephone };

// Opens day 3, waits until nothing covers the floor, puts up the cover and taps the control in
// the next step; whether the control acted.
bool acts_under(std::string_view cover, Control control) {
  GameWorld game;
  testing_support::open_day(game, 3);
  game.step(200);
  engine::World& world = game.world();
  EXPECT_FALSE(core::floor_covered(world, core::kEveryCover)) << cover;
  world.create(cover, restaurant::kClockX, restaurant::kClockY);
  EXPECT_TRUE(core::floor_covered(world, core::kEveryCover)) << cover;
  const double musica = game.g().musica;
  const size_t panels = world.all(core::kRestockPanel).size();
  switch (control) {
    case Control::kMenuButton:
      game.tap(restaurant::kFloorMenuButtonX, restaurant::kFloorMenuButtonY);
      break;
    case Control::kSoundSwitch:
      game.tap(restaurant::kFloorSoundSwitchX, restaurant::kFloorSoundSwitchY);
      break;
    case Control::kTelephone:
      game.tap(restaurant::kTelephoneX, restaurant::kTelephoneY);
      break;
  }
  game.step(2);
  switch (control) {
    case Control::kMenuButton:
      return world.scene_name() != "room_game";
    case Control::kSoundSwitch:
      return game.g().musica != musica;
    case Control::kTelephone:
      return world.all(core::kRestockPanel).size() > panels;
  }
  return false;
}

TEST(FloorCover, EachCoverTakesTheTapsOfTheControlsUnderIt) {
  for (const CoverCase& c : kCases) {
    EXPECT_EQ(acts_under(c.cover, Control::kMenuButton), c.menu_button_acts) << c.cover;
    EXPECT_EQ(acts_under(c.cover, Control::kSoundSwitch), c.sound_switch_acts) << c.cover;
    EXPECT_EQ(acts_under(c.cover, Control::kTelephone), c.telephone_acts) << c.cover;
  }
}

}  // namespace
