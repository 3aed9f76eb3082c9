/*
 * Checks how the game moves between scenes: by curtain through ir_a_room, or directly by the back
 * key and the menu button. The tests drive a GameWorld step by step and then read its event log,
 * where scene changes, sounds and quits carry the step they happened in. The small functions at
 * the top turn that log into lists that can be compared whole, so an extra or repeated change
 * fails as surely as a missing one. Key presses and taps are followed by a step before their
 * result is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/scene_flow.hpp"
#include "support/game_world.hpp"

namespace {

using testing_support::GameWorld;

// The step in which the menu is entered after a boot; it is the first entry in the expected scene
// lists.
constexpr int kMenuStart = 210;

// Gives an empty string when the event has no such field. A field that holds something other than
// text makes std::get throw.
std::string text_of(const engine::Event& e, const std::string& name) {
  for (const auto& f : e.fields) {
    if (f.name == name) return std::get<std::string>(f.value);
  }
  return {};
}

// Every scene entered after the boot, with its step.
std::vector<std::pair<std::uint64_t, std::string>> scene_changes(const GameWorld& w) {
  std::vector<std::pair<std::uint64_t, std::string>> out;
  for (const auto& e : w.events()) {
    if (e.type == "scene" && e.step > 0) out.emplace_back(e.step, text_of(e, "to"));
  }
  return out;
}

std::vector<std::uint64_t> steps_of(const GameWorld& w, const std::string& type) {
  std::vector<std::uint64_t> out;
  for (const auto& e : w.events()) {
    if (e.type == type) out.push_back(e.step);
  }
  return out;
}

// Sound events without a stop field read as empty text, so they do not match a stem that has a
// name.
std::vector<std::uint64_t> stops_of(const GameWorld& w, const std::string& stem) {
  std::vector<std::uint64_t> out;
  for (const auto& e : w.events()) {
    if (e.type == "sound" && text_of(e, "stop") == stem) out.push_back(e.step);
  }
  return out;
}

class SceneFlowTest : public ::testing::Test {
 protected:
  // The menu, settled for ten steps.
  void enter_menu() {
    w.boot();
    w.step(kMenuStart + 10);
  }
  GameWorld w;
};

TEST_F(SceneFlowTest, ClosingCurtainSlidesDownRestsAndChangesSceneAfterEightySteps) {
  enter_menu();
  const std::uint64_t call = w.world().steps();
  core::ir_a_room(w.world(), core::kRoomGame);
  EXPECT_EQ(w.g().habitacion, core::kRoomGame);
  const engine::Object* curtain = w.find("fade_in");
  ASSERT_NE(curtain, nullptr);
  EXPECT_EQ(curtain->depth, -10000);
  EXPECT_EQ(curtain->timer(0), 80);

  // Quadratic out: three quarters of the way after half the time.
  const std::vector<std::pair<int, double>> heights{{0, -480}, {15, -120}, {30, 0}, {79, 0}};
  int at = 0;
  for (const auto& [steps, y] : heights) {
    // The list holds steps since the call, so only the difference is run: 0, 15, 15 and then 49.
    w.step(steps - at);
    at = steps;
    ASSERT_TRUE(w.exists("fade_in")) << steps;
    EXPECT_DOUBLE_EQ(w.find("fade_in")->y, y) << steps;
    EXPECT_EQ(w.world().scene_name(), "room_menu") << steps;
  }
  // The 80th step, when the curtain's timer runs out. The curtain has been fully down since step
  // 30.
  w.step();
  const std::vector<std::pair<std::uint64_t, std::string>> expected{{kMenuStart, "room_menu"},
                                                                    {call + 80, "room_game"}};
  EXPECT_EQ(scene_changes(w), expected);
  EXPECT_FALSE(w.exists("fade_in"));
}

TEST_F(SceneFlowTest, OpeningCurtainSlidesUpAndGoesAfterThirtySteps) {
  w.start_day(1);
  // Quadratic in: a quarter of the way after half the time.
  const std::vector<std::pair<int, double>> heights{
      {0, 0}, {15, -120}, {29, -480.0 * (29.0 / 30) * (29.0 / 30)}};
  int at = 0;
  for (const auto& [steps, y] : heights) {
    w.step(steps - at);
    at = steps;
    ASSERT_TRUE(w.exists("fade_out")) << steps;
    EXPECT_DOUBLE_EQ(w.find("fade_out")->y, y) << steps;
  }
  // The 30th step, on which the curtain would reach -480, removes it instead.
  w.step();
  EXPECT_FALSE(w.exists("fade_out"));
}

TEST_F(SceneFlowTest, SecondCallRestartsEveryCurtainAndChangesOnceToItsTarget) {
  enter_menu();
  const std::uint64_t first_call = w.world().steps();
  core::ir_a_room(w.world(), core::kRoomNewRecipe);
  w.step(20);
  core::ir_a_room(w.world(), core::kRoomCompleted);
  EXPECT_EQ(w.g().habitacion, core::kRoomCompleted);
  const auto curtains = w.world().all("fade_in");
  // The second call adds a curtain and leaves the first one where it had slid to, but sets both
  // timers back to 80. Without that the first would run out 60 steps later.
  ASSERT_EQ(curtains.size(), 2u);
  EXPECT_DOUBLE_EQ(curtains[1]->y, -480);
  EXPECT_GT(curtains[0]->y, -480);
  for (const auto* c : curtains) EXPECT_EQ(c->timer(0), 80);

  // Runs 20 steps past the change, so that a second change from the other curtain would show in
  // the list.
  w.step(100);
  const std::vector<std::pair<std::uint64_t, std::string>> expected{
      {kMenuStart, "room_menu"}, {first_call + 20 + 80, "room_completed"}};
  EXPECT_EQ(scene_changes(w), expected);
}

TEST_F(SceneFlowTest, BackKeyInTheMenuQuitsAtOnceWithoutCurtain) {
  enter_menu();
  w.world().press_back();
  w.step();
  EXPECT_TRUE(w.world().quit_requested());
  EXPECT_EQ(steps_of(w, "quit"), std::vector<std::uint64_t>{w.world().steps()});
  EXPECT_FALSE(w.exists("fade_in"));
  // The one change is the entry into the menu itself.
  EXPECT_EQ(scene_changes(w).size(), 1u);
}

TEST_F(SceneFlowTest, BackKeyOnTheFloorAbandonsTheDayForTheMenuAtOnce) {
  w.start_day(3);
  w.step(200);
  w.world().press_back();
  w.step();
  const std::uint64_t now = w.world().steps();
  EXPECT_EQ(scene_changes(w).back(), (std::pair<std::uint64_t, std::string>{now, "room_menu"}));
  EXPECT_FALSE(w.world().quit_requested());
  EXPECT_FALSE(w.exists("fade_in"));
  // Leaving a day midway does not move the player to another day.
  EXPECT_EQ(w.g().nivel, 3);
  // The menu's play button ends the day music as the menu starts.
  EXPECT_EQ(stops_of(w, "bg3").back(), now);
  // A direct change still shows the new scene's opening curtain.
  ASSERT_TRUE(w.exists("fade_out"));
  EXPECT_DOUBLE_EQ(w.find("fade_out")->y, 0);
}

TEST(SceneFlowMenuButtonTest, ClicksAndGoesStraightToTheMenu) {
  for (const double musica : {1.0, 0.0}) {
    SCOPED_TRACE(musica);
    GameWorld w;
    w.start_day(1);
    w.step(100);
    w.g().musica = musica;
    // Drops the events of the start, so the lists below hold only what the tap caused.
    w.clear_events();
    w.tap(*w.find("btn_menu"));
    w.step();
    const std::uint64_t now = w.world().steps();
    EXPECT_EQ(scene_changes(w),
              (std::vector<std::pair<std::uint64_t, std::string>>{{now, "room_menu"}}));
    // The click is heard only while musica is 1; the change of scene is the same either way.
    EXPECT_EQ(w.plays_of("click"),
              musica == 1 ? std::vector<std::uint64_t>{now} : std::vector<std::uint64_t>{});
    EXPECT_FALSE(w.exists("fade_in"));
  }
}

TEST(SceneFlowBurstTest, BurstsOfTheFloorDoNotFollowIntoTheMenu) {
  // A tap on the floor throws a ring, then the home button or the back key leaves at once.
  for (const bool by_back_key : {false, true}) {
    SCOPED_TRACE(by_back_key);
    GameWorld w;
    w.start_day(1);
    w.step(600);
    w.tap(427, 300);
    w.step();
    // Without live particles here, the zero at the end would prove nothing.
    ASSERT_GT(w.world().particles().count(), 0u);
    if (by_back_key) {
      w.world().press_back();
    } else {
      w.tap(*w.find("btn_menu"));
    }
    w.step();
    ASSERT_EQ(w.world().scene_name(), "room_menu");
    EXPECT_EQ(w.world().particles().count(), 0u);
  }
}

}  // namespace
