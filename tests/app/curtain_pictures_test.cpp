// The window's handover behind the curtain, painted for real in software: the scene behind it is
// readied while it closes, the old scene let go once it is down, and no frame makes a picture.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/paint/graphics.hpp"
#include "app/scene_pictures.hpp"
#include "app/window_setup.hpp"
#include "core/scene_flow.hpp"
#include "platform/headless/headless.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "support/game_world.hpp"
#include "support/offscreen_window.hpp"

namespace {

namespace sdl = platform::sdl;

TEST(CurtainPictures, NoFrameFromTheMenuIntoTheDayMakesAPicture) {
  testing_support::OffscreenWindow screen;
  const std::string failed = screen.open(app::kSceneWidth, app::kSceneHeight);
  ASSERT_TRUE(failed.empty()) << failed;

  testing_support::GameWorld game;
  game.boot();
  engine::World& world = game.world();
  app::paint::Graphics graphics(screen.renderer.get(), world.sprites(),
                                app::graphics_paths(app::data_roots(), screen.log), screen.log);
  const auto box =
      sdl::fit_letterbox(app::kSceneWidth, app::kSceneHeight, app::kSceneWidth, app::kSceneHeight);
  app::ReadyPlan ready(world);
  // As the window does: what is wanted after the steps, the frame, then the pictures to come.
  const auto frame = [&] {
    if (ready.update(world)) graphics.want(ready.wanted());
    graphics.paint_frame(world.draw(), box);
    graphics.prepare([] { return true; });
  };
  frame();
  const int first_frame = graphics.made_in_frames();  // the launch's splash
  int held_in_menu = 0, held_while_hidden = 0;
  bool hidden_seen = false;
  for (int i = 0; i < 2000 && world.scene_name() != "room_game"; ++i) {
    if (world.scene_name() == "room_menu" && world.exists("btn_play") && i % 100 == 99 &&
        !world.exists("fade_in")) {
      held_in_menu = graphics.pictures_held();
      game.tap(*game.find("btn_play"));
    }
    game.step();
    frame();
    if (core::scene_hidden(world)) {
      hidden_seen = true;
      held_while_hidden = graphics.pictures_held();
    }
  }
  ASSERT_EQ(world.scene_name(), "room_game");
  ASSERT_TRUE(hidden_seen);
  for (int i = 0; i < 600; ++i) {
    game.step();
    frame();
  }
  EXPECT_EQ(graphics.made_in_frames(), first_frame);
  // Behind the closed curtain the menu's pictures have gone but for its letters, which the day
  // letters with too: no more is held than the day's own.
  EXPECT_GT(held_in_menu, 0);
  EXPECT_LE(held_while_hidden, graphics.pictures_held());
}

}  // namespace
