/*
 * Follows a table's customer through a visit in the full game world: arrival, order, patience,
 * leaving and the next arrival. Each stage hangs on a timer of the customer object, where 1 brings
 * it in, 2 shows the order and 3 makes it leave, and the tests arm or read these timers to reach a
 * stage at a known step. The results are read from the shared globals (mesa, pedido, pe, coca,
 * clientes_sentados), the table's sprites, the log and the sound board.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "restaurant/customers.hpp"
#include "restaurant/floor_day.hpp"
#include "restaurant/orders.hpp"
#include "support/game_world.hpp"

namespace {

using restaurant::Customer;
using testing_support::GameWorld;
using testing_support::open_floor_without_spawner;
using testing_support::table_kind;

// The number that belongs in pe for each pedido value: 0 gives 2, 1 gives 3 and so on up to 12,
// which gives 41. The 2 is what the cola checks look for.
constexpr int kPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41};

int count_lines(const GameWorld& game, const std::string& text) {
  int n = 0;
  for (const auto& line : game.log_lines()) n += line == text;
  return n;
}

// Plays the opening through with the spawner silenced, so each test seats customers itself.
// Does what the spawner does for a table; the customer arrives in the step this runs.
Customer& seat(GameWorld& game, int table) {
  game.g().mesa[static_cast<size_t>(table)] = 1;
  auto* c = game.find_as<Customer>(table_kind("cliente", table));
  c->arm(1, 1);
  game.step();
  return *c;
}

// Seats a customer and runs on to the step in which its order shows.
Customer& seat_until_order(GameWorld& game, int table) {
  Customer& c = seat(game, table);
  // Timer 2 was set by the arrival, so it holds exactly the steps left until the order.
  game.step(c.timer(2));
  return c;
}

void make_leave(GameWorld& game, Customer& c) {
  // Timer 3 carries the customer's patience; arming it with 1 ends the visit in the next step,
  // whatever was left.
  c.arm(3, 1);
  game.step();
}

TEST(CustomerTest, EverythingIsHiddenWhenTheFloorStarts) {
  GameWorld game;
  game.start_day(20);
  for (int t = 0; t < 5; ++t) {
    for (const char* stem : {"cliente", "bocadillo", "barra"}) {
      EXPECT_FALSE(game.find(table_kind(stem, t))->visible) << stem << t;
    }
    for (int i = 1; i <= 3; ++i) {
      char icon[16];
      std::snprintf(icon, sizeof icon, "p%d%d", t, i);
      EXPECT_FALSE(game.find(icon)->visible) << icon;
    }
  }
}

TEST(CustomerTest, ArrivalCountsInAndFadesInACharacter) {
  for (int table = 0; table < 5; ++table) {
    GameWorld game(static_cast<std::uint64_t>(20 + table));
    open_floor_without_spawner(game, 16);
    Customer& c = seat(game, table);
    EXPECT_EQ(game.g().clientes_sentados, 1);
    ASSERT_GE(c.im, 0);
    ASSERT_LE(c.im, 15);
    EXPECT_EQ(c.sprite_name(), "personaje" + std::to_string(static_cast<int>(c.im)));
    // The sign is left open: the character may be mirrored but not stretched.
    EXPECT_EQ(std::abs(c.scalex), 1);
    EXPECT_EQ(c.xscale, c.scalex);
    EXPECT_TRUE(c.visible);
    EXPECT_EQ(c.frame_speed, 0);
    EXPECT_EQ(c.alpha, 0);
    EXPECT_GE(c.timer(2), 60);
    EXPECT_LE(c.timer(2), 120);
    if (auto* board = game.find("sound")) {
      // Characters above 8 are greeted through timer 2 of the sound board, the others through
      // timer 1.
      EXPECT_EQ(board->timer(c.im > 8 ? 2 : 1), 1) << "greeting of character " << c.im;
    }
    // The fade-in takes 60 steps, so it is still unfinished after 59.
    game.step(59);
    EXPECT_LT(c.alpha, 1);
    game.step();
    EXPECT_EQ(c.alpha, 1);
  }
}

TEST(CustomerTest, OrderShowsBubbleBarAndIconsWithPlopsTwoStepsAhead) {
  GameWorld game(4);
  open_floor_without_spawner(game, 20);
  Customer& c = seat(game, 4);
  game.clear_events();
  game.step(c.timer(2));
  const auto shown = game.world().steps();

  auto* bubble = game.find("bocadillo4");
  auto* bar = game.find("barra4");
  EXPECT_TRUE(bubble->visible);
  EXPECT_EQ(bubble->xscale, 0.85);
  EXPECT_TRUE(bar->visible);
  ASSERT_GE(c.vel, 2400);
  ASSERT_LE(c.vel, 3000);
  // The bar's 60 frames are spread over the patience: with vel 2400 it moves 0.025 frames a step.
  EXPECT_EQ(bar->frame_speed, 60 / c.vel);
  EXPECT_DOUBLE_EQ(bar->frame, bar->frame_speed);  // from frame 0, one step of its animation
  EXPECT_EQ(c.timer(3), c.vel);

  const auto& pedido = game.g().pedido[4];
  const auto& pe = game.g().pe[4];
  const char* icons[] = {"p41", "p42", "p43"};
  for (size_t i = 0; i < 3; ++i) {
    auto* icon = game.find(icons[i]);
    EXPECT_TRUE(icon->visible);
    EXPECT_EQ(icon->alpha, 0);
    EXPECT_EQ(icon->frame, pedido[i]);
    EXPECT_EQ(icon->frame_speed, 0);
    EXPECT_EQ(pe[i], kPrimes[static_cast<int>(pedido[i])]);
  }
  EXPECT_EQ(count_lines(game, "pedido4=" + restaurant::array_text(pedido.data(), 13)), 1);

  // Each one-step fade begins 15, 30 and 45 steps after the bubble.
  for (size_t i = 0; i < 3; ++i) {
    const int delay = 15 * static_cast<int>(i + 1);
    // Counts from the bubble, not from the last icon: 15 steps for the first, then 14 for each of
    // the others, because the check below has already used one.
    game.step(static_cast<int>(shown + delay - game.world().steps()));
    EXPECT_EQ(game.find(icons[i])->alpha, 0) << icons[i];
    game.step();
    EXPECT_EQ(game.find(icons[i])->alpha, 1) << icons[i];
  }
  EXPECT_EQ(bubble->xscale, 1);
  // Each plop comes two steps before its icon's fade begins: 15 - 2 = 13, 30 - 2 = 28 and 45 - 2 =
  // 43.
  EXPECT_EQ(game.plays_of("plop"),
            (std::vector<std::uint64_t>{shown + 13, shown + 28, shown + 43}));
}

TEST(CustomerTest, PatienceRunsOutAndTheTableIsFreedAtOnce) {
  GameWorld game(6);
  open_floor_without_spawner(game, 20);
  Customer& c = seat_until_order(game, 2);
  // Taken now, because leaving overwrites pe with -2.
  const bool had_cola = game.g().pe[2][0] == 2 || game.g().pe[2][1] == 2 || game.g().pe[2][2] == 2;
  const int patience = static_cast<int>(c.vel);
  game.step(patience - 1);
  EXPECT_TRUE(game.find("bocadillo2")->visible);
  EXPECT_EQ(count_lines(game, "sale cliente2: clientes_sentados=0"), 0);

  game.step();
  auto* bar = game.find("barra2");
  EXPECT_FALSE(game.find("bocadillo2")->visible);
  EXPECT_FALSE(bar->visible);
  EXPECT_EQ(bar->frame_speed, 0);
  // Adding a small fraction thousands of times leaves a rounding error, so the frame may end just
  // under 60. The tiny shift takes it past the multiple, and the remainder is then near 0 and not
  // near 60.
  const double run = std::fmod(bar->frame + 1e-6, 60);
  EXPECT_LT(run, 1e-3) << "the bar has run through all 60 frames: " << bar->frame;
  for (const char* icon : {"p21", "p22", "p23"}) EXPECT_FALSE(game.find(icon)->visible);
  EXPECT_EQ(game.g().clientes_sentados, 0);
  EXPECT_EQ(count_lines(game, "sale cliente2: clientes_sentados=0"), 1);
  EXPECT_EQ(game.g().mesa[2], 0);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(game.g().pedido[2][i], -2);
    EXPECT_EQ(game.g().pe[2][i], -2);
  }
  EXPECT_EQ(game.g().coca[2], had_cola ? 1 : 0);
  if (auto* board = game.find("sound")) {
    EXPECT_EQ(board->timer(c.im > 8 ? 9 : 10), 1);
  }

  game.step(59);
  EXPECT_GT(c.alpha, 0);
  game.step();
  EXPECT_EQ(c.alpha, 0);
  EXPECT_TRUE(c.visible);  // stays, see-through, until the next arrival
}

TEST(CustomerTest, ColaFlagRecordsWhetherTheLeavingOrderHadACola) {
  struct Case {
    std::array<double, 3> codes;
    double before, after;
  };
  // A 2 among the codes sets the flag; without one, a flag left from before is cleared, also when
  // the order holds nothing but -2.
  for (const Case k : {Case{{3, 2, 5}, 0, 1}, Case{{3, 5, 7}, 1, 0}, Case{{-2, -2, -2}, 1, 0}}) {
    GameWorld game(8);
    open_floor_without_spawner(game, 20);
    Customer& c = seat_until_order(game, 3);
    game.g().pe[3] = k.codes;
    game.g().coca[3] = k.before;
    make_leave(game, c);
    EXPECT_EQ(game.g().coca[3], k.after) << k.codes[0] << "," << k.codes[1] << "," << k.codes[2];
  }
}

TEST(CustomerTest, LeavingBeforeTheOrderNeverShowsIt) {
  GameWorld game(9);
  open_floor_without_spawner(game, 5);
  Customer& c = seat(game, 0);
  make_leave(game, c);
  EXPECT_EQ(c.timer(2), engine::kIdle);
  // The longest wait for an order is 120 steps, so it would have shown within 150.
  game.step(150);
  for (const char* kind : {"bocadillo0", "barra0", "p01", "p02", "p03"}) {
    EXPECT_FALSE(game.find(kind)->visible) << kind;
  }
  EXPECT_TRUE(game.plays_of("plop").empty());
  EXPECT_EQ(game.g().pe[0][0], -2);
}

TEST(CustomerTest, LeavingJustAfterTheOrderStillPlopsButIconsStayHidden) {
  GameWorld game(10);
  open_floor_without_spawner(game, 5);
  Customer& c = seat_until_order(game, 1);
  const auto shown = game.world().steps();
  game.clear_events();
  // The customer is gone six steps after the bubble, before the first plop at 13, so all three
  // plops fall after the leaving.
  game.step(5);
  make_leave(game, c);
  game.step(50);
  EXPECT_EQ(game.plays_of("plop"),
            (std::vector<std::uint64_t>{shown + 13, shown + 28, shown + 43}));
  for (const char* kind : {"p11", "p12", "p13"}) EXPECT_FALSE(game.find(kind)->visible) << kind;
}

TEST(CustomerTest, ARepeatedLeavingCountsNobodyOutTwice) {
  GameWorld game(12);
  open_floor_without_spawner(game, 20);
  Customer& first = seat_until_order(game, 1);
  // A second customer keeps the count at 1 after the first one leaves, so counting somebody out
  // twice would show as 0.
  seat(game, 3);
  make_leave(game, first);
  ASSERT_EQ(game.g().clientes_sentados, 1);
  game.g().coca[1] = 1;  // what the money and its coins may still be reading
  game.step(20);
  const double fading = first.alpha;

  make_leave(game, first);  // the waitress came late with a loaded tray
  EXPECT_EQ(game.g().clientes_sentados, 1);
  EXPECT_EQ(game.g().mesa[1], 0);
  EXPECT_EQ(game.g().mesa[3], 1);
  EXPECT_EQ(game.g().coca[1], 1);
  EXPECT_EQ(count_lines(game, "sale cliente1: clientes_sentados=1"), 1);
  EXPECT_LT(first.alpha, fading);  // the fade-out goes on, it does not start again

  // The table serves the next customer normally.
  seat(game, 1);
  EXPECT_EQ(game.g().clientes_sentados, 2);
  // The table has one customer object for all its visits, so the old reference now stands for the
  // new guest.
  make_leave(game, first);
  EXPECT_EQ(game.g().clientes_sentados, 1);
}

TEST(CustomerTest, GoodbyeIsSilentUnderADayResultBanner) {
  GameWorld probe;
  probe.start_day(1);
  if (!probe.find("sound")) GTEST_SKIP() << "the sound board is not built yet";
  for (const char* banner : {"level_failed", "level_completed"}) {
    GameWorld game(13);
    game.start_day(1);
    // A negative kind_id means that the world has no such kind, and the banner is passed over.
    if (game.world().kind_id(banner) < 0) continue;
    game.step(90);
    game.find("init_level")->arm(0, engine::kIdle);
    game.step(91);
    Customer& c = seat_until_order(game, 0);
    game.world().create(banner, 427, 240);
    auto* board = game.find("sound");
    // Both goodbye timers are cleared first, so that finding them idle afterwards shows that the
    // leaving armed neither.
    board->arm(9, engine::kIdle);
    board->arm(10, engine::kIdle);
    make_leave(game, c);
    EXPECT_EQ(board->timer(9), engine::kIdle) << banner;
    EXPECT_EQ(board->timer(10), engine::kIdle) << banner;
    // The banner silences only the goodbye; the table is still freed and the fade still runs to
    // its end.
    EXPECT_EQ(game.g().mesa[0], 0) << banner;
    EXPECT_EQ(game.g().clientes_sentados, 0) << banner;
    game.step(60);
    EXPECT_EQ(c.alpha, 0) << banner;
  }
}

TEST(CustomerTest, SoundOffSilencesThePlops) {
  GameWorld game(14);
  open_floor_without_spawner(game, 3);
  game.g().musica = 0;
  seat_until_order(game, 2);
  // The last plop would come 43 steps after the bubble.
  game.step(50);
  EXPECT_TRUE(game.plays_of("plop").empty());
}

TEST(CustomerTest, FrameLoopKeepsRunningAfterTheFadeOut) {
  GameWorld game(15);
  open_floor_without_spawner(game, 3);
  Customer& c = seat(game, 4);
  make_leave(game, c);
  game.step(60);
  ASSERT_EQ(c.alpha, 0);
  std::set<double> frames;
  int changes = 0;
  double last = c.frame;
  // Two loops of 180 steps each, run while alpha is already 0.
  for (int s = 0; s < 360; ++s) {
    game.step();
    frames.insert(c.frame);
    changes += c.frame != last;
    last = c.frame;
  }
  EXPECT_EQ(frames, (std::set<double>{0, 1}));
  EXPECT_EQ(changes, 12);  // six changes (0,1,0,1,0,1,0) in each of two loops
}

}  // namespace
