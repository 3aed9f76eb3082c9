// The whole game, twenty days from a fresh saved file, played by a bot that knows only the dump.
#include <gtest/gtest.h>

#include "support/autoplay.hpp"
#include "support/game_world.hpp"

namespace {

TEST(AutoplayTest, TwentyDaysFromAFreshSaveReachTheCelebration) {
  testing_support::GameWorld game(2026);
  game.boot();
  testing_support::Autoplay bot(game.world());
  const bool finished = bot.play_to_the_end(1'500'000);
  EXPECT_TRUE(finished) << "won " << bot.days_won() << ", lost " << bot.days_lost() << " in "
                        << bot.steps() << " steps, on day " << game.g().nivel;
  EXPECT_EQ(bot.days_won(), 20);
  // Completing day 20 starts the game over and clears the total, saved.
  EXPECT_EQ(game.g().nivel, 1);
  EXPECT_EQ(game.g().hscore, 0);
}

}  // namespace
