#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/focus.hpp"
#include "restaurant/floor_day.hpp"
#include "restaurant/layout.hpp"
#include "restaurant/pause.hpp"

namespace {

using testing_support::GameWorld;
using testing_support::open_day;
using testing_support::stops_of;
using Steps = std::vector<std::uint64_t>;

constexpr double kPauseX = restaurant::kPauseButtonX, kPauseY = restaurant::kPauseButtonY;
constexpr double kPanelX = 427, kPanelY = 240;

// Works in both directions: a floor object left awake fails it, and so does a sound board or panel
// that has been put to sleep.
bool only_board_and_panel_active(GameWorld& game) {
  for (const engine::Object* o : game.world().all()) {
    const bool stays = o->kind_name() == "sound" || o->kind_name() == "cartel_pausa";
    if (o->active() != stays) return false;
  }
  return true;
}

// The pointers lead into the game's event list, so read them before the game steps on or its
// events are cleared.
std::vector<const engine::Event*> rings(const GameWorld& game) {
  std::vector<const engine::Event*> out;
  for (const auto& e : game.events()) {
    if (e.type == "effect" && testing_support::field_text(e, "effect") == "ring") {
      out.push_back(&e);
    }
  }
  return out;
}

TEST(Pause, ThePauseFreezesTheWholeFloorAndResumesWhereItStood) {
  GameWorld game;
  const auto start = open_day(game, 3);
  game.step(100);
  const engine::DrawList before = game.world().draw();
  ASSERT_FALSE(before.texts.empty());
  game.tap(kPauseX, kPauseY);
  game.step();
  const auto paused = game.world().steps();
  ASSERT_TRUE(game.exists("cartel_pausa"));
  EXPECT_EQ(game.g().isPaused, 1);
  EXPECT_TRUE(only_board_and_panel_active(game));

  const engine::Object* hand = game.find("aguja_reloj");
  const double angle = hand->angle;
  const int left = hand->timer(1);
  game.step(500);
  EXPECT_EQ(game.world().all("cartel_pausa").size(), 1u);
  EXPECT_EQ(hand->angle, angle);
  EXPECT_EQ(hand->timer(1), left);
  for (const char* music : {"bg", "bg2", "bg3", "bg4", "maquina"}) {
    EXPECT_EQ(stops_of(game, music).back(), paused + 1) << music;
  }
  // The floor stays in the picture as it stood, its texts with it, all beneath the panel.
  const engine::DrawList frame = game.world().draw();
  ASSERT_GT(frame.sprites.size(), 2u);
  EXPECT_EQ(frame.sprites.front().sprite, game.find("fondo_juego")->sprite);
  EXPECT_EQ(frame.sprites.back().sprite, game.find("cartel_pausa")->sprite);
  EXPECT_TRUE(frame.texts.empty());
  const auto drawn_hand = std::find_if(frame.sprites.begin(), frame.sprites.end(),
                                       [&](auto& d) { return d.sprite == hand->sprite; });
  ASSERT_NE(drawn_hand, frame.sprites.end());
  EXPECT_EQ(drawn_hand->angle, angle);
  for (const auto& glyph : before.texts) {
    EXPECT_NE(std::find(frame.sprites.begin(), frame.sprites.end(), glyph), frame.sprites.end());
  }

  // The panel covers the scene, the sleeping button included: the tap there resumes, once.
  game.tap(kPauseX, kPauseY);
  game.step();
  const auto resumed = game.world().steps();
  EXPECT_FALSE(game.exists("cartel_pausa"));
  EXPECT_EQ(game.g().isPaused, 0);
  for (const engine::Object* o : game.world().all()) EXPECT_TRUE(o->active()) << o->kind_name();
  const engine::DrawList running = game.world().draw();
  EXPECT_FALSE(running.texts.empty());
  EXPECT_EQ(std::count(running.sprites.begin(), running.sprites.end(), running.sprites.front()), 1);
  game.step();
  EXPECT_EQ(game.plays_of("bg3").back(), resumed + 1);

  // The day lasts its 7200 unpaused steps.
  const auto end = start + 7200 + (resumed - paused);
  game.step(static_cast<int>(end - 1 - game.world().steps()));
  EXPECT_FALSE(game.exists("level_failed"));
  game.step();
  EXPECT_TRUE(game.exists("level_failed"));
}

// The pause sleeps the back-key watcher with the rest of the floor: a paused day is left only by
// resuming it first.
TEST(Pause, TheBackKeyDoesNothingOnAPausedFloor) {
  GameWorld game;
  open_day(game, 3);
  game.step(100);
  game.tap(kPauseX, kPauseY);
  game.step();
  game.world().press_back();
  game.step(5);
  EXPECT_EQ(game.world().scene_name(), "room_game");
  EXPECT_TRUE(game.exists("cartel_pausa"));
  EXPECT_FALSE(game.world().quit_requested());

  game.tap(kPanelX, kPanelY);
  game.step();
  game.world().press_back();
  game.step();
  EXPECT_EQ(game.world().scene_name(), "room_menu");
}

TEST(Pause, ATapAnywhereInTheSceneResumes) {
  for (const auto& [x, y] :
       {std::pair{2.0, 2.0}, {852.0, 478.0}, {kPanelX, kPanelY}, {700.0, 60.0}}) {
    GameWorld game;
    open_day(game, 2);
    game.tap(kPauseX, kPauseY);
    game.step();
    ASSERT_TRUE(game.exists("cartel_pausa"));
    game.tap(x, y);
    game.step();
    EXPECT_FALSE(game.exists("cartel_pausa")) << x << "," << y;
    EXPECT_EQ(game.g().isPaused, 0);
  }
}

TEST(Pause, TheSoundBoardPlaysAnArmedCueWhilePaused) {
  GameWorld game;
  open_day(game, 2);
  game.world().arm("sound", 8, 30);  // a sorry, as after a wrong order
  const auto armed = game.world().steps();
  game.tap(kPauseX, kPauseY);
  game.step();
  ASSERT_TRUE(game.exists("cartel_pausa"));
  EXPECT_TRUE(game.find("sound")->active());
  game.step(40);
  // The cue's 30 steps run on through the pause, since the board stays active. The tap used one of
  // them and the 40 steps after it cover the rest.
  EXPECT_EQ(game.plays_of("sorry"), Steps{armed + 30});
}

// The pause waits like every floor tap, except that money lying on a table does not hold it.
TEST(Pause, ThePauseIsRefusedOnlyWhileTheFloorGateIsShut) {
  struct Case {
    const char* blocker;  // created before the tap; empty for none
    bool opening;         // tapped during the opening banners
    bool pauses;
  };
  const Case cases[] = {
      {"", true, false},
      {"level_failed", false, false},
      {"level_completed", false, false},
      {"cartel_comprar", false, false},
      {"dinero2", false, true},
      {"", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.blocker) + (c.opening ? " opening" : ""));
    GameWorld game;
    if (c.opening) {
      game.start_day(4);
      game.step(10);
    } else {
      open_day(game, 4);
    }
    // An empty name means nothing is created, so the last case is the plain pause that the blocked
    // ones are compared with.
    if (*c.blocker) game.world().create(c.blocker, 465, 189);
    game.tap(kPauseX, kPauseY);
    game.step();
    EXPECT_EQ(game.exists("cartel_pausa"), c.pauses);
    EXPECT_EQ(game.g().isPaused, c.pauses ? 1 : 0);
  }
}

TEST(Pause, LosingFocusPausesThroughTheButtonsPath) {
  GameWorld game;
  game.start_day(5);
  game.step(10);
  app::on_focus_lost(game.world());  // the opening refuses it, as it refuses the button
  EXPECT_FALSE(game.exists("cartel_pausa"));

  // Starts day 5 again in the same game, so the refusal above is followed by a floor that accepts
  // the pause.
  open_day(game, 5);
  app::on_focus_lost(game.world());
  // No step is needed here, unlike after a tap: the call itself creates the panel.
  ASSERT_TRUE(game.exists("cartel_pausa"));
  EXPECT_EQ(game.g().isPaused, 1);
  EXPECT_TRUE(only_board_and_panel_active(game));
  // Losing focus again while paused must not stack a second panel.
  app::on_focus_lost(game.world());
  EXPECT_EQ(game.world().all("cartel_pausa").size(), 1u);

  GameWorld menu;
  menu.boot();
  menu.step(220);
  // Makes sure the menu has been reached, or the check below would say nothing about losing focus
  // there.
  ASSERT_EQ(menu.world().scene_name(), "room_menu");
  app::on_focus_lost(menu.world());
  EXPECT_FALSE(menu.exists("cartel_pausa"));
}

TEST(Pause, AWindowLeftDuringTheOpeningPausesOnceTheOpeningIsOver) {
  for (const bool comes_back : {false, true}) {
    GameWorld game;
    game.start_day(5);
    game.step(10);
    // Remembers a focus loss that the opening refused. after_step keeps offering the pause until
    // the floor takes it, and player_back drops the request.
    app::Absence absence;
    absence.focus_lost(game.world());
    EXPECT_FALSE(game.exists("cartel_pausa"));
    if (comes_back) absence.player_back();
    // The opening takes about 350 steps.
    for (int i = 0; i < 600; ++i) {
      game.step();
      // Must follow each step: the waiting pause can only be taken here, once the banners have
      // gone.
      absence.after_step(game.world());
    }
    EXPECT_FALSE(game.exists("cartel_day") || game.exists("lets_go"));
    EXPECT_EQ(game.exists("cartel_pausa"), !comes_back) << comes_back;
    EXPECT_EQ(game.g().isPaused, comes_back ? 0 : 1);
  }
}

TEST(Pause, TheBackgroundPictureFollowsTheDaysGroupOfFour) {
  struct Case {
    int day;
    int frame;
  };
  // The first and last day of each group: the frame is (day - 1) / 4 in whole numbers, so day 4
  // gives 0, day 5 gives 1 and day 20 gives 4.
  const Case cases[] = {{1, 0},  {4, 0},  {5, 1},  {8, 1},  {9, 2},
                        {12, 2}, {13, 3}, {16, 3}, {17, 4}, {20, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    GameWorld game;
    game.start_day(c.day);
    game.step(30);
    EXPECT_EQ(game.find("fondo_juego")->frame, c.frame);
  }
}

TEST(Pause, AFloorTapSparklesAtThePointAndClicksOnTheNextStep) {
  struct Case {
    double y;
    double musica;
    bool ring, click;
  };
  // 63 and 64 are the two sides of the band's edge. With musica at 0 the ring still appears but
  // the click stays silent.
  const Case cases[] = {
      {63, 1, false, false},  // the top band
      {64, 1, true, true},
      {300, 1, true, true},
      {300, 0, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y);
    GameWorld game;
    open_day(game, 1);
    game.g().musica = c.musica;
    // Drops what the opening logged, so the rings and clicks counted below belong to this tap.
    game.clear_events();
    game.tap(600, c.y);
    game.step();
    const auto tapped = game.world().steps();
    game.step(3);

    const auto found = rings(game);
    ASSERT_EQ(found.size(), c.ring ? 1u : 0u);
    if (c.ring) {
      const engine::Event& ring = *found[0];
      EXPECT_EQ(ring.step, tapped);
      EXPECT_EQ(testing_support::field_number(ring, "x"), 600);
      EXPECT_EQ(testing_support::field_number(ring, "y"), c.y);
      EXPECT_EQ(testing_support::field_text(ring, "size"), "large");
      const std::string colour = testing_support::field_text(ring, "color");
      bool listed = false;
      // The event holds its colour as text, so each entry of colores is formatted the same way
      // before comparing; 255 would become "0x0000FF". Any entry of the list will do.
      for (double k : game.g().colores) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%06X", static_cast<unsigned>(k));
        listed = listed || colour == hex;
      }
      EXPECT_TRUE(listed) << colour;
    }
    EXPECT_EQ(game.plays_of("click"), c.click ? Steps{tapped + 1} : Steps{});
  }
}

// A tap on one of the floor's buttons is the button's alone, wherever the button stands: on the
// pause's bottom edge a sparkle would show over the pause panel and click after the resume; the
// menu button and the sound switch stand low, below the band that makes no sparkle.
TEST(Pause, ATapOnAFloorButtonMakesNoSparkle) {
  struct Case {
    const char* name;
    double x, y;
    size_t clicks;  // the button's own
  };
  const Case cases[] = {
      {"the pause's bottom edge", 30, 64, 0},
      {"the pause's corner", 64, 64, 0},
      {"the menu button's bottom edge", restaurant::kFloorMenuButtonX, 461, 1},
      {"the sound switch", restaurant::kFloorSoundSwitchX, restaurant::kFloorSoundSwitchY, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameWorld game;
    open_day(game, 1);
    game.clear_events();
    game.tap(c.x, c.y);
    game.step();
    if (game.exists("cartel_pausa")) {
      game.tap(kPanelX, kPanelY);
      game.step();
    }
    game.step(3);
    EXPECT_TRUE(rings(game).empty());
    EXPECT_EQ(game.plays_of("click").size(), c.clicks);
  }
}

// Sparkles are the floor's: thrown just before the pause they neither play on over the panel
// nor run out behind it, and go on from where they stood once the day resumes.
TEST(Pause, ASparkleWaitsBehindThePausePanel) {
  GameWorld game;
  open_day(game, 1);
  game.tap(600, 300);
  game.step(4);
  ASSERT_FALSE(game.world().draw().particles.empty());
  game.tap(kPauseX, kPauseY);
  game.step();
  ASSERT_TRUE(game.exists("cartel_pausa"));
  for (int i = 0; i < 40; ++i) {
    game.step();
    EXPECT_TRUE(game.world().draw().particles.empty()) << i;
  }
  game.tap(kPanelX, kPanelY);
  game.step();
  EXPECT_FALSE(game.world().draw().particles.empty());
}

TEST(Pause, NoSparkleWhileTheFloorGateIsShut) {
  GameWorld opening;
  opening.start_day(1);
  opening.step(100);
  opening.tap(600, 300);
  opening.step(3);
  EXPECT_TRUE(rings(opening).empty());

  GameWorld paused;
  open_day(paused, 1);
  paused.tap(kPauseX, kPauseY);
  paused.step();
  paused.tap(600, 420);  // outside the panel: only the sleeping floor lies there
  // This tap resumes the game, as a tap anywhere does, and the floor that wakes must not answer
  // the same tap with a sparkle or a click.
  paused.step(3);
  EXPECT_TRUE(rings(paused).empty());
  EXPECT_TRUE(paused.plays_of("click").empty());
}

}  // namespace
