/*
 * Checks how a day on the floor begins and how customers are fed into it: the reset of the
 * globals, the opening banners, the label slide and the spawner's timer. Opening steps are counted
 * from start_day: the day banner goes at 90, the let's-go banner at 180, and the clock starts at
 * 181. The let's-go banner draws the delay for the spawner's first tick; after that each tick
 * draws its own next interval. Tests of a single tick use open_floor_without_spawner and arm the
 * timer themselves. Throughout, the tables marked in mesa have to agree with clientes_sentados,
 * apart from one step per arrival.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "restaurant/day_setup.hpp"
#include "restaurant/floor_day.hpp"
#include "restaurant/layout.hpp"
#include "support/game_world.hpp"

namespace {

using testing_support::GameWorld;
using testing_support::open_floor_without_spawner;
using testing_support::table_kind;

// A negative id means the world has no such kind, which lets a test skip itself instead of failing
// on a null object.
bool registered(GameWorld& game, const std::string& kind) {
  return game.world().kind_id(kind) >= 0;
}

// Dereferences the lookup at once, so it may be called only while a floor scene with its
// init_level is loaded.
restaurant::InitLevel& spawner(GameWorld& game) {
  return *game.find_as<restaurant::InitLevel>("init_level");
}

// The step of the first log line with this text.
std::optional<std::uint64_t> logged_at(const GameWorld& game, const std::string& text) {
  for (const auto& e : game.events()) {
    if (e.type != "log") continue;
    for (const auto& f : e.fields) {
      // The name is tested first because std::get throws when the field holds another type; other
      // fields of a log line may be numbers.
      if (f.name == "text" && std::get<std::string>(f.value) == text) return e.step;
    }
  }
  return std::nullopt;
}

int taken_tables(GameWorld& game) {
  return static_cast<int>(std::count(game.g().mesa.begin(), game.g().mesa.end(), 1.0));
}

// Runs the opening through and silences the spawner, so a test can tick it by hand.
TEST(DaySetupTest, EveryFloorStartResetsTheDayAndStopsTheMusic) {
  GameWorld game;
  game.start_day(7);
  game.step(10);
  auto& g = game.g();
  // Each value written from here on differs from what a fresh day holds, so a global the reset
  // forgot would show up below.
  g.score = 900;
  g.isPaused = 1;
  g.goal_reached = 1;
  g.ultimo_objeto = 42;
  g.clientes_sentados = 3;
  g.nuevos_puntos = 35;
  g.importe_comprado = 60;
  g.totalmonedas.fill(4);
  g.total_comida.fill(1);
  g.mesa.fill(1);
  g.servido.fill(7);
  for (auto& p : g.pedido) p.fill(5);
  for (auto& p : g.pe) p.fill(13);
  g.coca.fill(1);
  g.indicador_cantidad.fill(9);
  // Forgets the stops logged by the first start, so the ones collected at the end belong to the
  // restart.
  game.clear_events();

  game.world().goto_scene("room_game");
  game.step();

  EXPECT_EQ(g.score, 0);
  EXPECT_EQ(g.isPaused, 0);
  EXPECT_EQ(g.goal_reached, 0);
  EXPECT_EQ(g.ultimo_objeto, 0);
  EXPECT_EQ(g.clientes_sentados, 0);
  EXPECT_EQ(g.nuevos_puntos, 0);
  EXPECT_EQ(g.importe_comprado, 0);
  for (size_t t = 0; t < 5; ++t) {
    EXPECT_EQ(g.totalmonedas[t], 0);
    EXPECT_EQ(g.mesa[t], 0);
    EXPECT_EQ(g.coca[t], 0);
    // An order has room for three entries, and -2 marks one as unused.
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(g.pedido[t][i], -2);
      EXPECT_EQ(g.pe[t][i], -2);
    }
    // Only the three ordered entries are cleared; the rest of the shuffle array stays.
    for (size_t i = 3; i < 13; ++i) EXPECT_EQ(g.pedido[t][i], 5);
  }
  // Dishes are numbered from 1, so entry 0 is left out; each dish begins the day with 3 portions.
  for (size_t d = 1; d <= 12; ++d) {
    EXPECT_EQ(g.total_comida[d], 3);
    EXPECT_EQ(g.indicador_cantidad[d], 0);
  }
  // In the tray -1 stands for a free slot.
  for (double s : g.servido) EXPECT_EQ(s, -1);

  std::set<std::string> stopped;
  for (const auto& e : game.events()) {
    if (e.type != "sound") continue;
    for (const auto& f : e.fields) {
      if (f.name == "stop") stopped.insert(std::get<std::string>(f.value));
    }
  }
  for (const char* music : {"bg", "bg2", "bg3", "bg4", "musica_menu"}) {
    EXPECT_TRUE(stopped.count(music)) << music;
  }
}

TEST(DaySetupTest, SeatedLimitFollowsTheDay) {
  struct Case {
    int day, limit;
  };
  // The cases sit on both edges of each band: 2 seats up to day 5, 3 up to day 9, 4 up to day 15
  // and 5 from day 16.
  for (const Case c : {Case{1, 2}, Case{5, 2}, Case{6, 3}, Case{9, 3}, Case{10, 4}, Case{15, 4},
                       Case{16, 5}, Case{20, 5}}) {
    GameWorld game;
    game.start_day(c.day);
    EXPECT_EQ(spawner(game).max_clientes_sentados, c.limit) << "day " << c.day;
  }
}

TEST(DaySetupTest, OpeningSequenceRunsOnItsSteps) {
  GameWorld game;
  game.start_day(20);
  auto* banner = game.find("cartel_day");
  auto* number = game.find("numeros_day_gdes");
  ASSERT_NE(banner, nullptr);
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(banner->x, 427);
  EXPECT_EQ(banner->y, restaurant::kDayBannerY);
  EXPECT_EQ(number->x, 427);
  EXPECT_EQ(number->y, restaurant::kDayBannerY + 125);
  // Frames count from 0, so day 20 is frame 19; the speed of 0 keeps the number from running
  // through the others.
  EXPECT_EQ(number->frame, 19);
  EXPECT_EQ(number->frame_speed, 0);

  game.step(89);
  EXPECT_TRUE(game.exists("cartel_day"));
  EXPECT_FALSE(game.exists("lets_go"));
  EXPECT_EQ(game.find("numeros_day_gdes")->frame, 19);  // never animated

  game.step();  // step 90
  EXPECT_FALSE(game.exists("cartel_day"));
  EXPECT_FALSE(game.exists("numeros_day_gdes"));
  auto* lets_go = game.find_as<restaurant::LetsGo>("lets_go");
  ASSERT_NE(lets_go, nullptr);
  EXPECT_EQ(lets_go->x, 427);
  EXPECT_EQ(lets_go->y, 240);
  EXPECT_EQ(lets_go->alpha, 1);
  if (auto* board = game.find("sound")) {
    EXPECT_EQ(board->timer(0), 1);  // the opening cue next
  }

  // One drawn number is seen in three places: on the banner, in the log and in the spawner's
  // timer. Its minimum of 90 puts the first tick at step 180 or later.
  const int alarma = static_cast<int>(lets_go->alarma);
  EXPECT_GE(alarma, 90);
  EXPECT_LE(alarma, 300);
  EXPECT_EQ(logged_at(game, "alarma=" + std::to_string(alarma)), 90u);
  EXPECT_EQ(spawner(game).timer(0), alarma);

  game.step(45);  // halfway through an exponential-in fade
  // The fade follows 2^(10(t - 1)); at t = 45/90 that is 2^-5, so the banner has lost only about 3
  // percent of its opacity.
  EXPECT_NEAR(lets_go->alpha, 1 - std::pow(2.0, -5.0), 1e-9);

  game.step(44);  // step 179
  EXPECT_TRUE(game.exists("lets_go"));
  game.step();  // step 180
  EXPECT_FALSE(game.exists("lets_go"));
  if (auto* hand = game.find("aguja_reloj")) {
    EXPECT_EQ(hand->timer(0), 1);  // runs at 181
  }
}

TEST(DaySetupTest, LetsGoSlidesTheLabelsUpNinetyStepsAfterItAppears) {
  GameWorld game;
  game.start_day(2);
  const char* labels[] = {"label_score", "label_day", "label_goal"};
  for (const char* kind : labels) {
    if (!registered(game, kind)) GTEST_SKIP() << kind << " is not built yet";
  }
  game.step(180);  // 90 after the let's-go banner: the delayed slide starts from y 528
  std::vector<engine::Object*> shown;
  std::vector<double> xs;
  for (const char* kind : labels) {
    shown.push_back(game.find(kind));
    xs.push_back(shown.back()->x);
    EXPECT_EQ(shown.back()->y, restaurant::kLabelHiddenY) << kind;
  }
  game.step();
  // The slide covers 70 pixels in 20 steps, 3.5 a step, which a double holds exactly; hence the
  // plain comparison with 524.5.
  for (auto* label : shown) EXPECT_EQ(label->y, restaurant::kLabelHiddenY - 70.0 / 20);
  game.step(19);  // step 200
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i]->y, restaurant::kLabelShownY);
    EXPECT_EQ(shown[i]->x, xs[i]);
  }
}

TEST(DaySetupTest, FirstCustomerIsSeatedAtTheDrawnDelayAndCountedOneStepLater) {
  GameWorld game(3);
  game.start_day(4);
  game.step(90);
  const int alarma = static_cast<int>(game.find_as<restaurant::LetsGo>("lets_go")->alarma);
  // Stops at step 90 + alarma - 1, the last one before the tick.
  game.step(alarma - 1);
  EXPECT_EQ(taken_tables(game), 0);

  game.step();  // the first tick
  auto& init = spawner(game);
  EXPECT_EQ(taken_tables(game), 1);
  EXPECT_EQ(game.g().mesa[static_cast<size_t>(init.posicion)], 1);
  EXPECT_EQ(game.g().clientes_sentados, 0);  // the one step the invariant allows
  // Later intervals come from a longer range than the first delay, 240 to 420 steps instead of 90
  // to 300.
  EXPECT_GE(init.alarma, 240);
  EXPECT_LE(init.alarma, 420);
  EXPECT_EQ(init.timer(0), init.alarma);

  game.step();
  EXPECT_EQ(game.g().clientes_sentados, 1);
  EXPECT_TRUE(game.find("cliente" + std::to_string(static_cast<int>(init.posicion)))->visible);
  // The earliest case is 90 + 90 for the tick plus one step for the arrival, which is 181.
  EXPECT_GE(game.world().steps(), 181u);  // never before the clock starts
}

// Four of five tables are taken, so a draw will often hit an occupied one and has to be repeated.
// The test foretells the result by making the same draws on a copy of the generator.
TEST(DaySetupTest, TickRedrawsUntilItFindsTheFreeTable) {
  for (int free_table = 0; free_table < 5; ++free_table) {
    GameWorld game(static_cast<std::uint64_t>(11 + free_table));
    open_floor_without_spawner(game, 20);
    auto& g = game.g();
    g.mesa.fill(1);
    g.mesa[static_cast<size_t>(free_table)] = 0;
    g.clientes_sentados = 4;

    // Must be copied before the tick, and the interval drawn before the table: the copy matches
    // only if the calls come in the spawner's order.
    engine::Random expected = game.world().random();
    const int alarma = expected.irandom(240, 420);
    int draws = 0;
    while (expected.irandom(0, 4) != free_table) ++draws;

    spawner(game).arm(0, 1);
    game.step();
    EXPECT_EQ(spawner(game).alarma, alarma);
    EXPECT_EQ(spawner(game).timer(0), alarma);
    EXPECT_EQ(spawner(game).posicion, free_table);
    EXPECT_EQ(g.mesa[static_cast<size_t>(free_table)], 1);
    // The table is taken at once, but the customer's own timer brings the arrival one step later.
    EXPECT_EQ(game.find("cliente" + std::to_string(free_table))->timer(1), 1);
    // Exactly the draws above were made: the generators agree from here on.
    EXPECT_EQ(game.world().random().next(), expected.next()) << draws << " redraws";
  }
}

TEST(DaySetupTest, FullFloorTickSeatsNobodyButStillWaitsAWholeInterval) {
  GameWorld game(5);
  open_floor_without_spawner(game, 1);
  auto& g = game.g();
  // Day 1 allows two seated customers, so the floor is full although three tables are free.
  g.mesa = {1, 1, 0, 0, 0};
  g.clientes_sentados = 2;
  spawner(game).arm(0, 1);
  game.step();
  EXPECT_EQ(taken_tables(game), 2);
  const int interval = static_cast<int>(spawner(game).alarma);
  ASSERT_EQ(spawner(game).timer(0), interval);

  // Someone leaves at once; the next customer still waits for the next tick.
  g.mesa[0] = 0;
  // Table and count are released together, as the two have to agree when the next tick looks at
  // them.
  g.clientes_sentados = 1;
  game.step(interval - 1);
  EXPECT_EQ(taken_tables(game), 1);
  game.step();
  EXPECT_EQ(taken_tables(game), 2);
}

TEST(DaySetupTest, TakenTablesMatchTheSeatedCountAllDay) {
  struct Case {
    int day, limit;
  };
  for (const Case c : {Case{1, 2}, Case{20, 5}}) {
    GameWorld game(static_cast<std::uint64_t>(c.day));
    game.start_day(c.day);
    int most = 0;
    // 7000 steps end before the 7200-step clock can run out, so the day's end does not interfere.
    for (int s = 0; s < 7000; ++s) {
      game.step();
      int arriving = 0;
      for (int t = 0; t < 5; ++t) {
        // A running timer 1 marks a customer whose table is taken but who is not counted yet.
        if (game.find("cliente" + std::to_string(t))->timer(1) > 0) ++arriving;
      }
      const int seated = static_cast<int>(game.g().clientes_sentados);
      // An arrival lasts one step and ticks lie at least 240 apart, so two can't overlap.
      ASSERT_LE(arriving, 1) << "step " << s;
      ASSERT_EQ(taken_tables(game), seated + arriving) << "step " << s;
      ASSERT_LE(seated, c.limit);
      most = std::max(most, seated);
    }
    // Without this the loop would also pass if the spawner stopped short of the limit.
    EXPECT_EQ(most, c.limit) << "day " << c.day;
  }
}

}  // namespace
