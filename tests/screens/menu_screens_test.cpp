// The menu's platform screens belong to the menu: one opened under the closing curtain after Play
// closes with the menu, and the floor that follows takes its taps.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/ini_storage.hpp"
#include "restaurant/pause.hpp"
#include "support/game_world.hpp"

namespace {

using testing_support::GameWorld;

constexpr int kMenuStart = 210;

struct UnderTheCurtainCase {
  const char* name;
  double saved_launches;  // "vc" before this launch
  int play_at;            // menu step of the tap on Play
  const char* then_tap;   // a menu button tapped under the curtain, or empty
  const char* screen;     // the overlay seen under the curtain
};

void PrintTo(const UnderTheCurtainCase& c, std::ostream* out) {
  *out << c.name;
}

class MenuScreensTest : public ::testing::TestWithParam<UnderTheCurtainCase> {};

TEST_P(MenuScreensTest, AScreenOpenedUnderTheCurtainClosesWithTheMenu) {
  const auto& c = GetParam();
  GameWorld w;
  {
    platform::IniStorage file(w.data_dir(), nullptr);
    file.open("velorkan.ini");
    file.write("data", "vc", c.saved_launches);
    file.close();
  }
  w.boot();
  w.step(kMenuStart + c.play_at);
  w.tap(*w.find("btn_play"));
  w.step(5);
  if (std::string(c.then_tap).empty()) {
    w.step(30);
  } else {
    w.tap(*w.find(c.then_tap));
    w.step();
  }
  ASSERT_EQ(w.world().scene_name(), "room_menu");
  ASSERT_TRUE(w.world().overlay());
  EXPECT_EQ(w.world().overlay()->name, c.screen);

  for (int i = 0; i < 100 && w.world().scene_name() != "room_game"; ++i) w.step();
  ASSERT_EQ(w.world().scene_name(), "room_game");
  EXPECT_FALSE(w.world().overlay());

  // The floor is the player's again: the pause button holds the day.
  for (int i = 0; i < 400 && !restaurant::pause_available(w.world()); ++i) w.step();
  ASSERT_TRUE(restaurant::pause_available(w.world()));
  w.tap(*w.find("btn_pausa"));
  w.step();
  EXPECT_EQ(w.g().isPaused, 1);
}

INSTANTIATE_TEST_SUITE_P(EachScreen, MenuScreensTest,
                         ::testing::Values(UnderTheCurtainCase{"RatingPrompt", 6, 100, "",
                                                               "rating"},
                                           UnderTheCurtainCase{"Achievements", 0, 130,
                                                               "btn_achievements", "achievements"},
                                           UnderTheCurtainCase{"Leaderboards", 0, 130,
                                                               "btn_leaderboard", "leaderboards"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
