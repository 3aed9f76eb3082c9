// The always-on buttons (menu, pause, sound) stand where no other target reaches: a tap reaches
// every object under the point, so a button under a bubble, a customer or the restock panel
// would also take the taps meant for them.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "app/watch/kept_list.hpp"
#include "app/watch/replay_room.hpp"
#include "app/watch/watch_bar.hpp"
#include "core/constants.hpp"
#include "core/floor_cover.hpp"
#include "restaurant/customers.hpp"
#include "restaurant/floor_day.hpp"
#include "restaurant/layout.hpp"
#include "restaurant/pause.hpp"
#include "support/game_world.hpp"

namespace {

using testing_support::GameWorld;

const std::set<std::string> kControls{"btn_menu", "btn_pausa", "btn_musica"};

// Pictures with no tap action of their own: whatever they cover keeps its taps to itself.
bool picture_only(const std::string& kind) {
  static const std::regex pictures(
      "cartel_day|numeros_day_gdes|lets_go|goal_reached|camarera|servido[0-9]|monedas[0-9]|"
      "cara_enfadada|barra[0-9]|p[0-9][1-3]|label_(score|day|goal)|label_score_compras|"
      "puntos_subiendo2?|reloj|aguja_reloj|cantidad_comida|comida[0-9]+_parpa|logo_inicio|"
      "fondo_(menu|new_recipe|completed)|fade_(in|out)|titulo|recipe[0-9]+|"
      "cartel_game_completed|billete_claro");
  return std::regex_match(kind, pictures);
}

// The floor answers every tap below its top band with a sparkle. It lies under everything, so a
// button standing on it sparkles as every floor object does; it is no target a button could
// take a tap from.
bool is_floor(const std::string& kind) {
  return kind == "fondo_juego";
}

// Whether the button would act on a tap now: inactive objects take none, and the floor's buttons
// refuse taps while the restock panel covers them (the pause and the sound switch also under the
// day-result banners, which slide across the switch's place).
bool live(const engine::World& world, const engine::Object& control) {
  if (!control.active()) return false;
  if (control.kind_name() == "btn_pausa") return restaurant::pause_available(world);
  if (control.kind_name() == "btn_musica") {
    return !core::floor_covered(world, {.restock_panel = true, .day_result = true});
  }
  return !core::floor_covered(world, {.restock_panel = true});
}

bool touch(const engine::Object::Box& a, const engine::Object::Box& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Every live button against every other active target, in this step.
void expect_clear(GameWorld& game, const std::string& moment) {
  engine::World& world = game.world();
  for (const engine::Object* control : world.all()) {
    if (!kControls.count(std::string(control->kind_name())) || !live(world, *control)) continue;
    const auto box = control->tap_box();
    if (!box) continue;
    for (const engine::Object* other : world.all()) {
      const std::string kind(other->kind_name());
      if (other == control || !other->active() || picture_only(kind) || is_floor(kind)) continue;
      const auto other_box = other->tap_box();
      if (!other_box || !touch(*box, *other_box)) continue;
      ADD_FAILURE() << world.scene_name() << ", " << moment << ", step " << world.steps() << ": "
                    << control->kind_name() << " [" << box->left << ", " << box->top << ", "
                    << box->right << ", " << box->bottom << "] touches " << kind << " ["
                    << other_box->left << ", " << other_box->top << ", " << other_box->right << ", "
                    << other_box->bottom << "]";
      return;  // one report is enough to see what moved
    }
  }
}

void run_checking(GameWorld& game, int steps, const std::string& moment) {
  for (int i = 0; i < steps && !::testing::Test::HasFailure(); ++i) {
    game.step();
    expect_clear(game, moment);
  }
}

// A busy day 20: every station out, all five tables seated with their bubbles popping, money on
// every table, the cola out, every station pulsing under a tap.
void fill_the_floor(GameWorld& game) {
  testing_support::open_floor_without_spawner(game, 20);
  for (int t = 0; t < core::kTables; ++t) {
    game.g().mesa[static_cast<size_t>(t)] = 1;
    game.find(testing_support::table_kind("cliente", t))->arm(1, 1);
  }
  run_checking(game, 150, "customers sitting down");
  for (int t = 0; t < core::kTables; ++t) {
    const auto& table = restaurant::kCustomerTables[static_cast<size_t>(t)];
    game.world().create(testing_support::table_kind("dinero", t), table.money_x, table.money_y);
  }
  game.find("comida0")->visible = true;
  for (int d = 1; d <= 12; ++d) {
    game.tap(*game.find(testing_support::table_kind("comida", d)));
    run_checking(game, 3, "stations pulsing");
  }
  run_checking(game, 60, "a full floor");
  for (int t = 0; t < core::kTables; ++t) {
    EXPECT_TRUE(game.find(testing_support::table_kind("bocadillo", t))->visible) << t;
  }
}

TEST(ControlClearance, NoButtonSharesATapWithAnotherTargetInAnyScene) {
  GameWorld menu;
  menu.boot();
  run_checking(menu, 210 + 400, "the menu popping in and breathing");

  GameWorld won;
  fill_the_floor(won);
  won.world().create("level_completed", 427, 240);
  run_checking(won, 90, "the day won");

  GameWorld lost;
  fill_the_floor(lost);
  lost.world().create("level_failed", 427, 240);
  run_checking(lost, 90, "the day lost");

  GameWorld recipe;
  recipe.start_day(4);
  recipe.world().goto_scene("room_new_recipe");
  run_checking(recipe, 300, "a new recipe");

  GameWorld completed;
  completed.start_day(20);
  completed.world().goto_scene("room_completed");
  run_checking(completed, 600, "the celebration");
}

// The replays' own controls are the front end's, drawn over the game: the menu's button must
// stand clear of every menu target as it pops in and breathes (the game never sees a tap on it),
// and the bar's and the list's buttons, finger-sized, clear of each other.
TEST(ControlClearance, TheReplaysControlsStandClearOfTheMenusTargetsAndOfEachOther) {
  using app::watch::Area;
  const auto touches = [](const Area& a, const Area& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
  };
  const Area button = app::watch::ReplayRoom::kButtonArea;
  // The options' globe is the front end's too, and finger-sized.
  const Area globe = app::watch::ReplayRoom::kOptionsArea;
  EXPECT_GE(globe.right - globe.left, 64);
  EXPECT_GE(globe.bottom - globe.top, 64);
  EXPECT_FALSE(touches(button, globe));
  GameWorld menu;
  menu.boot();
  for (int i = 0; i < 210 + 400 && !HasFailure(); ++i) {
    menu.step();
    for (const engine::Object* other : menu.world().all()) {
      const std::string kind(other->kind_name());
      const auto box = other->tap_box();
      if (!other->active() || picture_only(kind) || !box) continue;
      const Area other_area{box->left, box->top, box->right, box->bottom};
      EXPECT_FALSE(touches(button, other_area))
          << "step " << menu.world().steps() << ": the replays button touches " << kind;
      EXPECT_FALSE(touches(globe, other_area))
          << "step " << menu.world().steps() << ": the options' globe touches " << kind;
    }
  }

  std::vector<std::pair<std::string, Area>> controls;
  for (const auto& b : app::watch::bar_buttons(true)) {
    controls.emplace_back("bar " + std::to_string(static_cast<int>(b.control)), b.area);
    EXPECT_LE(b.area.bottom, app::watch::kBarHeight);
  }
  std::vector<replay::KeptReplay> days(9);
  app::watch::KeptList list(days, menu.world().sprites());
  list.tap(794, 250);  // a middle page: both arrows and a page of rows
  ASSERT_EQ(list.page(), 1u);
  for (const auto& c : list.controls()) {
    controls.emplace_back("list " + std::to_string(static_cast<int>(c.what)), c.area);
  }
  controls.emplace_back("menu button", button);
  for (size_t i = 0; i < controls.size(); ++i) {
    const auto& [name, area] = controls[i];
    // 64 scene pixels are 48 CSS pixels on a 640 x 360 phone.
    EXPECT_GE(area.right - area.left, 64) << name;
    EXPECT_GE(area.bottom - area.top, 64) << name;
    for (size_t j = i + 1; j < controls.size(); ++j) {
      // The bar and the list never show together; the menu button never with either.
      if (name.substr(0, 4) != controls[j].first.substr(0, 4)) continue;
      EXPECT_FALSE(touches(area, controls[j].second)) << name << " and " << controls[j].first;
    }
  }
}

// The restock panel covers the whole floor: no place is out of its reach, so the buttons under
// it take no tap while it is open, wherever the tap lands on them.
TEST(ControlClearance, TheRestockPanelKeepsEveryTapFromTheButtonsUnderIt) {
  GameWorld game;
  fill_the_floor(game);
  game.tap(restaurant::kTelephoneX, restaurant::kTelephoneY);
  run_checking(game, 12, "the restock panel opening");
  ASSERT_TRUE(game.exists("ok_cartel_comprar"));
  const double musica = game.g().musica;
  for (const auto& kind : kControls) {
    const auto box = game.find(kind)->tap_box();
    ASSERT_TRUE(box) << kind;
    for (const double fx : {0.0, 0.5, 1.0}) {
      for (const double fy : {0.0, 0.5, 1.0}) {
        game.tap(box->left + fx * (box->right - box->left),
                 box->top + fy * (box->bottom - box->top));
      }
    }
    game.step();
    SCOPED_TRACE(kind);
    EXPECT_EQ(game.world().scene_name(), "room_game");
    EXPECT_EQ(game.g().musica, musica);
    EXPECT_EQ(game.g().isPaused, 0);
    EXPECT_FALSE(game.exists("cartel_pausa"));
    if (!game.exists("cartel_comprar")) {  // the pause's corner lies under the close button
      game.tap(restaurant::kTelephoneX, restaurant::kTelephoneY);
      game.step(12);
    }
  }
}

}  // namespace
