/*
 * Checks how a table's order is drawn, coded and compared with the tray. draw_order shuffles dish
 * numbers in the table's row of pedido, set_order_codes turns the first three into codes in pe,
 * and order_matches_tray compares those codes with servido. The tests call these functions
 * directly once a day has started, with no customer seated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "restaurant/orders.hpp"
#include "support/game_world.hpp"

namespace {

using testing_support::GameWorld;

TEST(OrderTest, DrawTakesThreeDifferentDishesOfTheDaysPoolAndTouchesNothingElse) {
  struct Case {
    int day, pool;
  };
  for (const Case c : {Case{1, 4}, Case{2, 5}, Case{8, 8}, Case{16, 11}, Case{20, 13}}) {
    GameWorld game(static_cast<std::uint64_t>(c.day));
    game.start_day(c.day);
    std::set<int> seen;
    for (int draw = 0; draw < 300; ++draw) {
      restaurant::draw_order(game.world(), 2);
      const auto& pedido = game.g().pedido[2];
      std::set<int> order{static_cast<int>(pedido[0]), static_cast<int>(pedido[1]),
                          static_cast<int>(pedido[2])};
      ASSERT_EQ(order.size(), 3u);
      for (int dish : order) {
        ASSERT_LT(dish, c.pool);
        seen.insert(dish);
      }
      // Entries past the pool must still hold their own index: on day 1, pedido[4] to pedido[12]
      // stay 4 to 12.
      for (int i = c.pool; i < 13; ++i) ASSERT_EQ(pedido[static_cast<size_t>(i)], i);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), c.pool) << "day " << c.day;
  }
}

TEST(OrderTest, DayOneShuffleMakesTwoSwapsFromTheGenerator) {
  GameWorld game(5);
  game.start_day(1);
  // Copied after the day starts and before the draw, so the copy yields the same numbers the draw
  // will use.
  engine::Random copy = game.world().random();
  restaurant::draw_order(game.world(), 0);
  std::array<double, 4> expected{0, 1, 2, 3};
  // The factor is i, not i + 1, so for a unit below 1 an entry never swaps with itself. With 0.5
  // twice, {0,1,2,3} becomes {0,3,2,1} and then {0,2,3,1}.
  for (int i = 3; i >= 2; --i) {
    const int j = static_cast<int>(std::floor(i * copy.unit()));
    std::swap(expected[static_cast<size_t>(i)], expected[static_cast<size_t>(j)]);
  }
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(game.g().pedido[0][i], expected[i]);
}

TEST(OrderTest, CodesAndTheDebugLineOfTableFour) {
  GameWorld game(9);
  game.start_day(20);
  restaurant::draw_order(game.world(), 4);
  restaurant::set_order_codes(game.world(), 4);
  constexpr int kPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41};
  for (size_t j = 0; j < 3; ++j) {
    EXPECT_EQ(game.g().pe[4][j], kPrimes[static_cast<int>(game.g().pedido[4][j])]);
  }
  const auto lines = game.log_lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().rfind("pedido4=[ ", 0), 0u);
}

TEST(OrderTest, MatchRule) {
  GameWorld game;
  game.start_day(1);
  auto& g = game.g();
  g.pe[1] = {3, 5, 7};  // burger, fries, salad
  struct Case {
    std::array<double, 3> tray;
    bool matches;
  };
  // Products show why slots don't matter: 3*5*7 is 105 in either order, while 3*3*5 is 45 and an
  // empty slot's -1 spoils the result.
  const Case cases[] = {
      {{3, 5, 7}, true},     {{7, 5, 3}, true},  {{5, 3, -1}, false}, {{3, -1, -1}, false},
      {{-1, -1, -1}, false}, {{3, 5, 2}, false}, {{3, 3, 5}, false},  {{-1, 3, 5}, false},
  };
  for (const auto& c : cases) {
    g.servido = c.tray;
    EXPECT_EQ(restaurant::order_matches_tray(game.world(), 1), c.matches)
        << c.tray[0] << "," << c.tray[1] << "," << c.tray[2];
  }
  g.pe[1] = {-2, -2, -2};  // no order: no tray reaches -8
  for (const auto& c : cases) {
    g.servido = c.tray;
    EXPECT_FALSE(restaurant::order_matches_tray(game.world(), 1));
  }
}

}  // namespace
