// Long runs of random taps on every day: the spawner's invariant must hold on every step.
#include <gtest/gtest.h>

#include <string>

#include "support/game_world.hpp"

namespace {

using testing_support::GameWorld;

// Taken tables equal seated customers, but for the one step in which a table is taken and its
// customer's arrival is still pending.
::testing::AssertionResult seats_agree(GameWorld& game) {
  auto& g = game.g();
  int taken = 0;
  for (double m : g.mesa) taken += m == 1;
  const int seated = static_cast<int>(g.clientes_sentados);
  if (taken == seated) return ::testing::AssertionSuccess();
  if (taken == seated + 1) {
    for (int t = 0; t < 5; ++t) {
      auto* c = game.find("cliente" + std::to_string(t));
      if (c && c->timer(1) > 0) return ::testing::AssertionSuccess();
    }
  }
  return ::testing::AssertionFailure() << taken << " tables taken, " << seated << " seated";
}

TEST(SoakTest, RandomTapsNeverBreakTheSeatCount) {
  for (int day = 1; day <= 20; ++day) {
    GameWorld game(1000 + static_cast<std::uint64_t>(day));
    game.start_day(day);
    engine::Random taps(static_cast<std::uint64_t>(day));
    for (int step = 0; step < 9000; ++step) {
      const double x = taps.real(0, 854), y = taps.real(0, 480);
      // Everywhere but the menu button, which would leave the day.
      const auto menu = game.find("btn_menu")->tap_box();
      const bool on_menu =
          menu && x >= menu->left && x <= menu->right && y >= menu->top && y <= menu->bottom;
      if (step % 3 == 0 && !on_menu) game.tap(x, y);
      game.step();
      if (game.world().scene_name() != "room_game") continue;
      ASSERT_TRUE(seats_agree(game)) << "day " << day << " step " << step;
      const int limit = day <= 5 ? 2 : day <= 9 ? 3 : day <= 15 ? 4 : 5;
      ASSERT_LE(game.g().clientes_sentados, limit) << "day " << day;
      ASSERT_GE(game.g().clientes_sentados, 0) << "day " << day;
    }
  }
}

}  // namespace
