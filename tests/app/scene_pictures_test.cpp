// The window readies, before a scene's first frame, the pictures the scene can show and lets the
// others go: every picture a scene draws must be one it readies.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "app/scene_pictures.hpp"
#include "core/scene_flow.hpp"
#include "restaurant/customers.hpp"
#include "restaurant/floor_day.hpp"
#include "restaurant/serving.hpp"
#include "support/autoplay.hpp"
#include "support/game_world.hpp"

namespace {

using testing_support::GameWorld;

class ScenePicturesTest : public ::testing::Test {
 protected:
  // Fails once for each picture and scene that the scene draws without readying it.
  void check(engine::World& world) {
    if (!ready_) ready_.emplace(world);
    ready_->update(world);
    const auto& ready = ready_->wanted();
    engine::DrawList list = world.draw();
    if (core::scene_hidden(world)) {
      // The painter starts at the curtain, which hides the objects under it.
      const auto curtain = world.sprites().find("cortina");
      const auto at = std::find_if(list.sprites.rbegin(), list.sprites.rend(),
                                   [&](const auto& d) { return d.sprite == curtain; });
      if (at != list.sprites.rend()) list.sprites.erase(list.sprites.begin(), at.base() - 1);
    }
    for (const auto* part : {&list.sprites, &list.texts, &list.top, &list.overlay_sprites}) {
      for (const auto& d : *part) {
        if (d.sprite == engine::kNoSprite) continue;
        const int frames = std::max(1, world.sprites().frames(d.sprite));
        const int frame = ((d.frame % frames) + frames) % frames;
        const bool readied = std::any_of(ready.begin(), ready.end(), [&](const auto& w) {
          return w.sprite == d.sprite && (w.frame == w.kEveryFrame || w.frame == frame);
        });
        if (readied || !missed_.insert({world.scene_index(), d.sprite}).second) continue;
        ADD_FAILURE() << world.scene_name() << " draws " << world.sprites().info(d.sprite).name
                      << " frame " << frame << " at step " << world.steps()
                      << " without readying it";
      }
    }
  }
  void step(GameWorld& game, int steps) {
    for (int i = 0; i < steps; ++i) {
      game.step();
      check(game.world());
    }
  }
  // Until the scene is the one asked for, at most `limit` steps.
  void step_to(GameWorld& game, const std::string& scene, int limit = 1000) {
    for (int i = 0; i < limit && game.world().scene_name() != scene; ++i) step(game, 1);
    ASSERT_EQ(game.world().scene_name(), scene);
  }
  const app::ScenePictures& pictures() const { return ready_->pictures(); }
  // Whether the scene readies some frame of the sprite.
  bool has(const engine::World& world, int scene, const char* sprite) const {
    const auto of = pictures().sprites(scene);
    return std::find(of.begin(), of.end(), world.sprites().find(sprite)) != of.end();
  }
  // The frames of the sprite the scene readies when it starts now; -1 for every frame.
  std::vector<int> frames(const engine::World& world, int scene, const char* sprite) const {
    std::vector<int> out;
    for (const auto& w : pictures().pictures(scene, world)) {
      if (w.sprite == world.sprites().find(sprite)) out.push_back(w.frame);
    }
    return out;
  }

  std::optional<app::ReadyPlan> ready_;
  std::set<std::pair<int, engine::SpriteId>> missed_;
};

TEST_F(ScenePicturesTest, TwentyDaysOfPlayDrawOnlyWhatEachSceneReadies) {
  GameWorld game(2026);
  game.boot();
  check(game.world());
  testing_support::Autoplay bot(game.world());
  bot.after_each_step([&] { check(game.world()); });
  EXPECT_TRUE(bot.play_to_the_end(1'500'000));
}

TEST_F(ScenePicturesTest, TheMenuReadiesThePlatformScreensItsButtonsOpen) {
  GameWorld game;
  for (int launch = 1; launch < 7; ++launch) game.relaunch();
  game.relaunch();  // the seventh launch asks for a rating in the menu
  step_to(game, "room_menu");
  step(game, 400);
  for (const char* button : {"btn_achievements", "btn_leaderboard"}) {
    while (game.world().overlay()) {
      game.world().press_back();
      step(game, 2);
    }
    game.tap(*game.find(button));
    step(game, 30);
    EXPECT_TRUE(game.world().overlay()) << button;
  }
}

TEST_F(ScenePicturesTest, TheFloorReadiesThePausePanelTheAngryFaceAndTheFailedDay) {
  GameWorld game;
  testing_support::open_day(game, 1);
  check(game.world());
  game.tap(*game.find("btn_pausa"));
  step(game, 30);
  EXPECT_TRUE(game.exists("cartel_pausa"));
  game.tap(427, 240);
  step(game, 30);
  // A customer seated as the spawner seats one, served a wrong tray: it leaves angry.
  game.g().mesa[1] = 1;
  game.find("cliente1")->arm(1, 1);
  for (int i = 0; i < 400 && game.g().pe[1][0] == -2; ++i) step(game, 1);
  game.g().servido = {game.g().pe[1][0], game.g().pe[1][1], -1};  // a dish short
  restaurant::serve_check(game.world(), *game.world().first_as<restaurant::Customer>("cliente1"));
  EXPECT_TRUE(game.exists("cara_enfadada"));
  step(game, 60);
  // Nothing served all day: the day is lost.
  for (int i = 0; i < 7400 && !game.exists("level_failed"); ++i) step(game, 1);
  EXPECT_TRUE(game.exists("level_failed"));
  step(game, 200);
}

TEST_F(ScenePicturesTest, TheSceneBehindTheCurtainIsReadiedWhileItCloses) {
  GameWorld game;
  game.boot();
  check(game.world());
  EXPECT_EQ(app::scenes_shown(game.world()), (app::ScenesShown{core::kRoomInit, core::kRoomMenu}));
  step_to(game, "room_menu");
  EXPECT_EQ(app::scenes_shown(game.world()), (app::ScenesShown{core::kRoomMenu, -1}));
  step(game, 200);
  game.tap(*game.find("btn_play"));
  step(game, 5);
  EXPECT_EQ(app::scenes_shown(game.world()), (app::ScenesShown{core::kRoomMenu, core::kRoomGame}));
  const auto& wanted = ready_->wanted();
  for (const int scene : {core::kRoomMenu, core::kRoomGame}) {
    for (const auto& w : pictures().pictures(scene, game.world())) {
      EXPECT_NE(std::find(wanted.begin(), wanted.end(), w), wanted.end());
    }
  }
  step_to(game, "room_game");
  EXPECT_EQ(app::scenes_shown(game.world()), (app::ScenesShown{core::kRoomGame, -1}));
  EXPECT_EQ(ready_->wanted(), pictures().pictures(core::kRoomGame, game.world()));
}

// The next day behind the curtain gets its own background and number while today's still show.
TEST_F(ScenePicturesTest, TheNextDayIsReadiedWithItsOwnFrames) {
  GameWorld game;
  game.start_day(4);
  check(game.world());
  EXPECT_EQ(frames(game.world(), core::kRoomGame, "fondo_juego"), std::vector<int>{0});
  EXPECT_EQ(frames(game.world(), core::kRoomGame, "numeros_day_gdes"), std::vector<int>{3});
  const auto today = ready_->wanted();
  game.g().nivel = 5;
  core::ir_a_room(game.world(), core::kRoomGame);
  step(game, 1);
  for (const auto& w : today) {
    EXPECT_NE(std::find(ready_->wanted().begin(), ready_->wanted().end(), w),
              ready_->wanted().end());
  }
  const auto fondo = game.world().sprites().find("fondo_juego");
  EXPECT_NE(std::find(ready_->wanted().begin(), ready_->wanted().end(),
                      app::paint::WantedPicture{fondo, 1}),
            ready_->wanted().end());
  step(game, 100);
  EXPECT_EQ(ready_->wanted(), pictures().pictures(core::kRoomGame, game.world()));
  EXPECT_EQ(frames(game.world(), core::kRoomGame, "fondo_juego"), std::vector<int>{1});
}

// The floor's art is most of the game's: each other scene readies a small part of it.
TEST_F(ScenePicturesTest, EachSceneReadiesOnlyItsOwnShare) {
  GameWorld game;
  game.boot();
  check(game.world());
  const engine::World& w = game.world();
  EXPECT_TRUE(has(w, core::kRoomMenu, "fondo_menu"));
  EXPECT_FALSE(has(w, core::kRoomMenu, "fondo_juego"));
  EXPECT_FALSE(has(w, core::kRoomMenu, "cartel_comprar"));
  EXPECT_TRUE(has(w, core::kRoomGame, "cartel_comprar"));
  EXPECT_TRUE(has(w, core::kRoomGame, "personaje15"));
  EXPECT_FALSE(has(w, core::kRoomGame, "fondo_menu"));
  EXPECT_FALSE(has(w, core::kRoomNewRecipe, "fondo_juego"));
  EXPECT_FALSE(has(w, core::kRoomCompleted, "cartel_pausa"));
  EXPECT_EQ(pictures().sprites(core::kRoomInit).size(), 1u);
}

}  // namespace
