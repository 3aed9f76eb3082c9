// Dish stations, their stock and placeholders, the pick-up preview and the trash.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "restaurant/object_vars.hpp"
#include "support/game_world.hpp"

namespace {

using testing_support::GameWorld;
using testing_support::var;
using Tray = std::array<double, 3>;

// The fixture holds one GameWorld per test, so stock, tray and timers start afresh each time.
// Slots of the tray hold a dish number, with -1 for an empty one.
class StationTest : public ::testing::Test {
 protected:
  void open(int day) { game.start_day(day); }
  // Past the day and let's-go banners, which refuse floor taps.
  void open_for_taps(int day) {
    open(day);
    // The limit of 400 steps ends the wait even if a banner stays up, and the assertion below then
    // reports it.
    for (int i = 0; i < 400 && (game.exists("cartel_day") || game.exists("lets_go")); ++i) {
      game.step();
    }
    ASSERT_FALSE(game.exists("cartel_day") || game.exists("lets_go"));
  }
  // Runs a target's arrival without the walk.
  void arrive(const std::string& kind) {
    // A walk leaves its length in steps in the target's timer 0, and the arrival runs when that
    // timer ends. Arming it with 1 makes the next step the arrival, wherever the waitress stands.
    game.find(kind)->arm(0, 1);
    game.step();
  }
  Tray tray() { return game.g().servido; }
  engine::Object* display(int slot) { return game.find("servido" + std::to_string(slot)); }

  GameWorld game;
};

TEST_F(StationTest, StockShowsOnTheFrameAndRunsOutIntoABlinkingPlaceholder) {
  open(1);
  engine::Object* station = game.find("comida2");
  ASSERT_NE(station, nullptr);
  EXPECT_TRUE(station->visible);
  EXPECT_EQ(station->frame, 0);
  EXPECT_EQ(station->frame_speed, 0);

  struct After {
    double stock, frame;
    bool visible;
  };
  // Stock starts at 3. The first pick-up leaves 2 and shows frame 1, the second leaves 1 and shows
  // frame 2. The third leaves 0, where the frame stays at 2 and the station hides instead.
  const std::array<After, 3> pickups{{{2, 1, true}, {1, 2, true}, {0, 2, false}}};
  for (const After& expected : pickups) {
    // Checked before each pick-up, so the placeholder may come only with the third one, when the
    // stock reaches 0.
    EXPECT_FALSE(game.exists("comida2_parpa"));
    arrive("comida2");
    EXPECT_EQ(tray(), (Tray{5, -1, -1}));
    EXPECT_EQ(game.g().total_comida[2], expected.stock);
    EXPECT_EQ(station->frame, expected.frame);
    EXPECT_EQ(station->visible, expected.visible);
    // Emptying the tray here puts every pick-up in slot 0, so the same tray can be expected each
    // time round.
    arrive("basura");
  }
  engine::Object* placeholder = game.find("comida2_parpa");
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(placeholder->x, station->x);
  EXPECT_EQ(placeholder->y, station->y);
  EXPECT_DOUBLE_EQ(placeholder->frame_speed, 0.037);
  EXPECT_EQ(placeholder->sprite_name(), "comida2_parpa");
}

TEST_F(StationTest, PickUpsFillTheLowestEmptySlotAndShowTheDish) {
  open(1);
  // Only the middle slot is taken, so the first pick-up must land in slot 0 and the second must
  // skip to slot 2.
  game.g().servido = {-1, 7, -1};
  arrive("comida1");
  arrive("comida3");
  EXPECT_EQ(tray(), (Tray{3, 7, 7}));
  ASSERT_NE(display(0), nullptr);
  EXPECT_TRUE(display(0)->visible);
  // The display's frame is the station's number, not the dish's: dish 3 from comida1 shows frame
  // 1, dish 7 from comida3 shows frame 3.
  EXPECT_EQ(display(0)->frame, 1);
  EXPECT_EQ(display(0)->frame_speed, 0);
  EXPECT_TRUE(display(2)->visible);
  EXPECT_EQ(display(2)->frame, 3);
  EXPECT_EQ(game.g().total_comida[3], 2);
}

TEST_F(StationTest, AFullTrayChangesNeitherTheTrayNorTheStock) {
  open(1);
  game.g().servido = {3, 5, 7};
  arrive("comida1");
  EXPECT_EQ(tray(), (Tray{3, 5, 7}));
  EXPECT_EQ(game.g().total_comida[1], 3);
  // Frame 0 is the look of a full stock, so the refused pick-up left the picture alone too.
  EXPECT_EQ(game.find("comida1")->frame, 0);
}

TEST_F(StationTest, StationsShowFromTheirUnlockDay) {
  struct Case {
    int day;
    const char* station;
    bool shown;
  };
  // Most stations appear as a pair, the last day hidden and the first day shown: comida6 is hidden
  // on day 5 and shown on day 6.
  const Case cases[] = {
      {1, "comida3", true},  {1, "comida4", false}, {2, "comida4", true},    {2, "comida5", false},
      {5, "comida6", false}, {6, "comida6", true},  {7, "comida7", false},   {8, "comida7", true},
      {9, "comida8", false}, {10, "comida8", true}, {18, "comida12", false}, {19, "comida12", true},
  };
  for (const Case& c : cases) {
    // Each case gets its own world, so nothing unlocked on an earlier day can carry over.
    GameWorld day;
    day.start_day(c.day);
    EXPECT_EQ(day.find(c.station)->visible, c.shown) << c.station << " on day " << c.day;
    EXPECT_EQ(day.find(c.station)->frame, 0);
  }
}

TEST_F(StationTest, AHiddenStationIgnoresTaps) {
  open_for_taps(1);
  // The station object exists on day 1 although it unlocks on day 2; being invisible is what makes
  // it refuse the tap.
  engine::Object* locked = game.find("comida4");
  game.tap(*locked);
  game.step();
  EXPECT_EQ(locked->timer(0), engine::kIdle);
  EXPECT_EQ(game.g().ultimo_objeto, 0);
  EXPECT_FALSE(game.exists("puntos_subiendo"));
}

TEST_F(StationTest, TapsDuringTheOpeningBannersDoNothing) {
  open(1);
  // Ten steps in, the opening banners are still up. The station itself is visible and in stock, so
  // only they can refuse the tap.
  game.step(10);
  game.tap(*game.find("comida1"));
  game.step();
  EXPECT_EQ(game.find("comida1")->timer(0), engine::kIdle);
  EXPECT_EQ(game.find("comida1")->xscale, 1);
  EXPECT_FALSE(game.exists("puntos_subiendo"));
}

TEST_F(StationTest, ATapPulsesWalksThereAndPicksUpOnArrival) {
  open_for_taps(1);
  engine::Object* station = game.find("comida3");
  engine::Object* waitress = game.find("camarera");
  game.tap(*station);
  game.step();
  EXPECT_EQ(game.g().ultimo_objeto, static_cast<double>(station->id()));
  EXPECT_EQ(var(waitress, "destx"), station->x);
  EXPECT_EQ(var(waitress, "desty"), station->y - 50);
  EXPECT_EQ(waitress->sprite_name(), "camarera_izquierda_ojos_abajo");
  const int walk = station->timer(0);
  // At least two steps are needed, or there would be no moment before the arrival at which to see
  // the tray still empty.
  ASSERT_GT(walk, 1);

  game.step(walk - 1);
  EXPECT_EQ(tray(), (Tray{-1, -1, -1}));
  game.step();
  EXPECT_EQ(tray(), (Tray{7, -1, -1}));
  EXPECT_EQ(waitress->x, station->x);
  EXPECT_EQ(waitress->sprite_name(), "camarera_parada");

  // The pulse: up to 1.2 over 20 steps, back to 1 over the next 20.
  game.step(20 - walk);
  // The steps since the tap was handled add up to walk - 1, then 1, then 20 - walk, which is 20
  // whatever the walk's length. This needs a walk of at most 20 steps.
  EXPECT_DOUBLE_EQ(station->xscale, 1.2);
  game.step(20);
  EXPECT_DOUBLE_EQ(station->xscale, 1);
  EXPECT_DOUBLE_EQ(station->yscale, 1);
}

TEST_F(StationTest, OnePreviewAtATimeAndNoneForAFullTray) {
  open_for_taps(1);
  engine::Object* first = game.find("comida1");
  game.tap(*first);
  game.step();
  auto previews = game.world().all("puntos_subiendo");
  ASSERT_EQ(previews.size(), 1u);
  EXPECT_EQ(previews[0]->x, first->x);
  EXPECT_EQ(var(previews[0], "ppp"), 50);

  // A second station while the first preview still rises: no second preview.
  game.tap(*game.find("comida2"));
  game.step();
  previews = game.world().all("puntos_subiendo");
  ASSERT_EQ(previews.size(), 1u);
  // The surviving preview is still the first station's, not one moved over to the second.
  EXPECT_EQ(previews[0]->x, first->x);

  // Once it is gone a tap previews again, but not with nothing free on the tray.
  game.step(30);
  ASSERT_FALSE(game.exists("puntos_subiendo"));
  game.g().servido = {3, 5, 7};
  engine::Object* third = game.find("comida3");
  game.tap(*third);
  game.step();
  EXPECT_FALSE(game.exists("puntos_subiendo"));
  // The full tray suppresses only the preview: the walk is ordered all the same.
  EXPECT_EQ(game.g().ultimo_objeto, static_cast<double>(third->id()));
}

TEST_F(StationTest, TheTrashEmptiesTheTrayAndTheStockStaysTaken) {
  open(1);
  arrive("comida1");
  arrive("comida2");
  ASSERT_EQ(tray(), (Tray{3, 5, -1}));
  arrive("basura");
  EXPECT_EQ(tray(), (Tray{-1, -1, -1}));
  for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(display(slot)->visible) << slot;
  // Stock went from 3 to 2 at the pick-up, and throwing the dish away does not give it back.
  EXPECT_EQ(game.g().total_comida[1], 2);
  EXPECT_EQ(game.g().total_comida[2], 2);
}

TEST_F(StationTest, ATapOnTheTrashSendsHerBesideIt) {
  open_for_taps(1);
  engine::Object* trash = game.find("basura");
  engine::Object* waitress = game.find("camarera");
  game.g().servido = {3, -1, -1};
  game.tap(*trash);
  game.step();
  EXPECT_EQ(game.g().ultimo_objeto, static_cast<double>(trash->id()));
  EXPECT_EQ(waitress->xscale, -1);  // the trash is to her right
  // Timer 0 holds what is left of the walk, so this runs exactly up to the arrival.
  game.step(trash->timer(0));
  EXPECT_EQ(waitress->x, trash->x - 20);
  EXPECT_EQ(waitress->y, trash->y - 50);
  EXPECT_EQ(tray(), (Tray{-1, -1, -1}));
  EXPECT_EQ(waitress->sprite_name(), "camarera_parada");
}

}  // namespace
