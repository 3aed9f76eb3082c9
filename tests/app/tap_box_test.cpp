// Every target a player can tap takes the tap in a box at least a finger's size (64 scene
// pixels, 9 mm on a 640 x 360 phone) inside the scene, and no two targets that would both act on
// one tap share a point: a tap reaches every object under it, so a box reaching another target
// would also take the taps meant for it. Walked through every scene and moment a player meets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/constants.hpp"
#include "core/floor_cover.hpp"
#include "engine/scene_geometry.hpp"
#include "restaurant/customers.hpp"
#include "restaurant/floor_day.hpp"
#include "restaurant/gate.hpp"
#include "restaurant/layout.hpp"
#include "restaurant/names.hpp"
#include "restaurant/pause.hpp"
#include "screens/name_choice.hpp"
#include "screens/platform_screens.hpp"
#include "support/game_world.hpp"

namespace {

using testing_support::GameWorld;
using Box = engine::Object::Box;

struct Target {
  std::string name;
  Box box;
  int table = -1;  // a customer and its bubble are one target: both send her to that table
  const engine::Object* object = nullptr;  // none for a platform screen's button
};

bool starts(const std::string& kind, const char* stem) {
  return kind.rfind(stem, 0) == 0;
}

int table_of(const std::string& kind) {
  return kind.back() - '0';
}

bool floor_open(const engine::World& world) {
  return !restaurant::floor_taps_blocked(world);
}

// Whether the object would act on a tap now, by its handler's own tests: a target that refuses
// every tap at a moment shares nothing then.
bool acts(const engine::World& world, const engine::Object& o) {
  const std::string kind(o.kind_name());
  const bool new_recipe = world.scene_name() == "room_new_recipe";
  // The floor answers every tap below its top band with a sparkle: it lies under everything.
  if (kind == "fondo_juego") return false;
  if (starts(kind, "cliente")) {
    return o.visible && o.alpha == 1 && floor_open(world) &&
           !world.exists(restaurant::money_kind(table_of(kind)));
  }
  if (starts(kind, "bocadillo")) {
    const auto* customer = world.first(restaurant::customer_kind(table_of(kind)));
    return o.visible && customer && customer->alpha == 1 && floor_open(world) &&
           !world.exists(restaurant::money_kind(table_of(kind)));
  }
  if (starts(kind, "comida") || starts(kind, "dinero")) return o.visible && floor_open(world);
  if (kind == "maquina_bebidas") {
    const auto* cola = world.first("comida0");
    return !new_recipe && floor_open(world) && !(cola && cola->visible);
  }
  if (kind == "basura") return !new_recipe && floor_open(world);
  if (kind == "telefono") {
    return !new_recipe && !core::floor_covered(world, {.restock_panel = true, .day_result = true});
  }
  if (kind == "btn_pausa") return restaurant::pause_available(world);
  if (kind == "btn_menu") return !core::floor_covered(world, {.restock_panel = true});
  if (kind == "btn_musica") {
    return !core::floor_covered(world, {.restock_panel = true, .day_result = true});
  }
  // Only at rest in the middle: sliding in or out they take no tap.
  if (kind == "level_completed" || kind == "level_failed") return o.x == engine::kSceneCentreX;
  if (kind == "cartel_new_recipe") return o.xscale >= 1;
  return true;  // the menu's buttons, the panel's controls and items, the pause panel, the girl
}

bool popping(const engine::Object& o) {
  return o.tweening(engine::TweenKind::Scale);
}

std::vector<Target> targets(const engine::World& world) {
  std::vector<Target> out;
  if (const auto& overlay = world.overlay()) {  // it takes every tap
    for (size_t i = 0; i < overlay->buttons.size(); ++i) {
      const auto& b = overlay->buttons[i];
      out.push_back(
          {overlay->name + " button " + std::to_string(i), {b.left, b.top, b.right, b.bottom}});
    }
    return out;
  }
  for (const engine::Object* o : world.all()) {
    if (!o->active() || !world.kinds().info(o->kind()).handlers.tap || !acts(world, *o)) continue;
    const auto box = o->tap_box();
    if (!box) continue;
    const std::string kind(o->kind_name());
    const bool table = starts(kind, "cliente") || starts(kind, "bocadillo");
    out.push_back({kind, *box, table ? table_of(kind) : -1, o});
  }
  return out;
}

bool touch(const Box& a, const Box& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The finger's size counts on the screen only: a box reaching past the scene's edge is cut there.
Box on_screen(const Box& b) {
  return {std::max(b.left, 0.0), std::max(b.top, 0.0),
          std::min(b.right, static_cast<double>(engine::kSceneWidth)),
          std::min(b.bottom, static_cast<double>(engine::kSceneHeight))};
}

std::string text_of(const Box& b) {
  char out[80];
  std::snprintf(out, sizeof out, "[%g, %g, %g, %g]", b.left, b.top, b.right, b.bottom);
  return out;
}

// The first fault at this moment, or nothing: one is enough to see what moved.
std::string first_fault(const engine::World& world) {
  const auto all = targets(world);
  for (size_t i = 0; i < all.size(); ++i) {
    const Target& t = all[i];
    const std::string name = t.name + " " + text_of(t.box);
    const bool at_rest = !(t.object && popping(*t.object));
    const Box seen = on_screen(t.box);
    // A button popping in is tappable from its first size on; the size counts once it is at rest.
    if (at_rest && (seen.right - seen.left < engine::kFingerSize ||
                    seen.bottom - seen.top < engine::kFingerSize)) {
      return name + " is smaller than a finger on the screen";
    }
    // A tap on the picture at rest acts: the box holds it.
    if (const auto picture = t.object ? t.object->bbox() : std::nullopt; picture && at_rest) {
      if (picture->left < t.box.left || picture->top < t.box.top || picture->right > t.box.right ||
          picture->bottom > t.box.bottom) {
        return name + " leaves out its picture " + text_of(*picture);
      }
    }
    for (size_t j = i + 1; j < all.size(); ++j) {
      const Target& u = all[j];
      if (t.table >= 0 && t.table == u.table) continue;
      if (touch(t.box, u.box)) return name + " touches " + u.name + " " + text_of(u.box);
    }
  }
  return {};
}

void expect_fingers_fit(const engine::World& world, const std::string& moment) {
  const std::string fault = first_fault(world);
  if (!fault.empty()) {
    ADD_FAILURE() << world.scene_name() << ", " << moment << ", step " << world.steps() << ": "
                  << fault;
  }
}

void run_checking(GameWorld& game, int steps, const std::string& moment) {
  for (int i = 0; i < steps && !::testing::Test::HasFailure(); ++i) {
    game.step();
    expect_fingers_fit(game.world(), moment);
  }
}

// Every station out, all five tables seated with their bubbles, money on the tables that have
// theirs, the cola out, every station pulsing under a tap.
void fill_the_floor(GameWorld& game, int day, const std::string& moment) {
  testing_support::open_floor_without_spawner(game, day);
  for (int t = 0; t < core::kTables; ++t) {
    game.g().mesa[static_cast<size_t>(t)] = 1;
    game.find(testing_support::table_kind("cliente", t))->arm(1, 1);
  }
  run_checking(game, 150, moment + ", customers sitting down");
  for (int t = 0; t < core::kTables; t += 2) {
    const auto& table = restaurant::kCustomerTables[static_cast<size_t>(t)];
    game.world().create(std::string(restaurant::money_kind(t)), table.money_x, table.money_y);
  }
  run_checking(game, 5, moment + ", money on tables 0, 2 and 4");
  for (int t = 1; t < core::kTables; t += 2) {
    const auto& table = restaurant::kCustomerTables[static_cast<size_t>(t)];
    game.world().create(std::string(restaurant::money_kind(t)), table.money_x, table.money_y);
  }
  game.find("comida0")->visible = true;
  for (int d = 1; d <= 12; ++d) {
    game.tap(*game.find(testing_support::table_kind("comida", d)));
    run_checking(game, 3, moment + ", stations pulsing");
  }
  run_checking(game, 60, moment + ", a full floor");
}

TEST(TapBoxes, TheMenuAndItsPlatformScreens) {
  GameWorld menu;
  menu.boot();
  run_checking(menu, 210 + 400, "the menu popping in and breathing");

  engine::World& world = menu.world();
  screens::rating_prompt(world, "Thanks for playing the game! Why not rate me?", "Okay!",
                         "Not Today!", "https://example.com");
  run_checking(menu, 2, "the rating prompt");
  menu.tap(427, 100);  // off its buttons: nothing
  menu.tap(547, 320);
  menu.step();
  ASSERT_FALSE(world.overlay());

  screens::show_achievements(world);
  run_checking(menu, 2, "the achievements");
  menu.tap(427, 240);
  menu.step();
  screens::show_leaderboards(world);
  run_checking(menu, 2, "the leaderboards");
}

// A server's board: the player's name beneath it, and the names offered for it.
TEST(TapBoxes, TheOnlineBoardAndTheNameChoice) {
  struct Online : platform::Services {
    void sign_in() override {}
    bool available() const override { return true; }
    void post_achievement(const std::string&, double) override {}
    void post_score(const std::string&, double) override {}
    std::vector<platform::AchievementProgress> achievements() const override { return {}; }
    std::vector<platform::LeaderboardEntry> leaderboards() const override { return {}; }
    bool server_configured() const override { return true; }
    std::optional<platform::OnlineBoard> online_board() const override {
      platform::OnlineBoard board;
      for (int r = 1; r <= 6; ++r) board.top.push_back({r, "p" + std::to_string(r), "", 100, 1});
      board.me = platform::BoardRow{9, "me", "Me", 10, 1};
      return board;
    }
    std::string player_id() const override { return "0123456789abcdef"; }
  } online;
  GameWorld menu;
  menu.boot();
  menu.step(210 + 120);
  engine::World& world = menu.world();
  auto* const own = world.platform().services;
  world.platform().services = &online;
  screens::show_leaderboards(world);
  ASSERT_TRUE(world.overlay());
  // Six cells, each watching its player's day, and the name beneath them.
  EXPECT_EQ(world.overlay()->buttons.size(), 7u);
  run_checking(menu, 2, "the online board");
  screens::show_name_choice(world);
  ASSERT_TRUE(world.overlay());
  EXPECT_EQ(world.overlay()->buttons.size(), 6u);
  run_checking(menu, 2, "the name choice");
  world.platform().services = own;
}

class FloorTapBoxes : public ::testing::TestWithParam<int> {};

TEST_P(FloorTapBoxes, OpeningPlayRestockPauseAndBothResults) {
  const int day = GetParam();
  const std::string on_day = "day " + std::to_string(day);
  GameWorld opening;
  opening.start_day(day);
  run_checking(opening, 400, on_day + ", the opening");

  GameWorld full;
  fill_the_floor(full, day, on_day);
  full.tap(restaurant::kTelephoneX, restaurant::kTelephoneY);
  run_checking(full, 30, on_day + ", the restock panel opening");
  ASSERT_TRUE(full.exists("ok_cartel_comprar"));
  for (int d = 1; d <= 12; ++d) {
    if (const auto* item = full.find("comprar_comida" + std::to_string(d))) full.tap(*item);
    run_checking(full, 2, on_day + ", items bought");
  }
  full.tap(*full.find("cerrar_cartel_comprar"));
  run_checking(full, 10, on_day + ", the restock panel closing");
  full.tap(restaurant::kPauseButtonX, restaurant::kPauseButtonY);
  run_checking(full, 10, on_day + ", paused");
  ASSERT_EQ(full.g().isPaused, 1);
  full.tap(427, 240);
  run_checking(full, 10, on_day + ", resumed");

  GameWorld won;
  fill_the_floor(won, day, on_day);
  won.tap(restaurant::kTelephoneX, restaurant::kTelephoneY);
  won.step(20);
  won.world().create("level_completed", 427, 240);  // over an open panel: it fades and goes
  run_checking(won, 200, on_day + ", the day won");

  GameWorld lost;
  fill_the_floor(lost, day, on_day);
  lost.world().create("level_failed", 427, 240);
  run_checking(lost, 200, on_day + ", the day lost");
}

INSTANTIATE_TEST_SUITE_P(Days, FloorTapBoxes, ::testing::Values(1, 5, 12, 20));

TEST(TapBoxes, TheNewRecipeAndTheCelebration) {
  GameWorld recipe;
  recipe.start_day(1);
  recipe.g().nivel = 12;
  recipe.world().goto_scene("room_new_recipe");
  run_checking(recipe, 300, "a new recipe");
  recipe.tap(427, 240);
  run_checking(recipe, 40, "a new recipe leaving");

  GameWorld completed;
  completed.start_day(20);
  completed.world().goto_scene("room_completed");
  run_checking(completed, 600, "the celebration");
}

// The test itself: a box that reaches another target is found and named.
TEST(TapBoxes, ABoxReachingAnotherTargetIsNamed) {
  GameWorld game;
  testing_support::open_floor_without_spawner(game, 20);
  game.find("btn_pausa")->x = restaurant::kTelephoneX;
  game.find("btn_pausa")->y = restaurant::kTelephoneY;
  EXPECT_EQ(first_fault(game.world()),
            "telefono [12, 144, 76, 208] touches btn_pausa [18, 150, 82, 214]");
  game.find("btn_pausa")->x = restaurant::kPauseButtonX;
  game.find("btn_pausa")->y = restaurant::kPauseButtonY;
  game.find("btn_menu")->xscale = 3;  // its picture past its box
  EXPECT_EQ(first_fault(game.world()).substr(0, 60),
            "btn_menu [4, 397, 68, 461] leaves out its picture [-42, 399,");
}

}  // namespace
