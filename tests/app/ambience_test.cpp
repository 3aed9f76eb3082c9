// The room tone under the day-failed banner: the front end's own, never the game's.
#include "app/ambience.hpp"

#include <gtest/gtest.h>

#include "core/names.hpp"
#include "support/game_world.hpp"

namespace {

using testing_support::GameWorld;

// Records each play and stop as text, in order, so a test can compare the whole history. Pausing
// leaves no trace.
struct Heard final : platform::Audio {
  void play(const std::string& stem, bool loop) override {
    calls.push_back("play " + stem + (loop ? " loop" : ""));
  }
  void stop(const std::string& stem) override { calls.push_back("stop " + stem); }
  void set_paused(bool) override {}
  std::vector<std::string> calls;
};

// An untouched day runs out and fails; the banner waits for its tap, and then the day again.
void play_to_banner_and_on(GameWorld& game, app::Ambience& ambience, Heard& heard, bool& during) {
  // The caller must look at its own results too, as a failed ASSERT here leaves only this helper.
  // The ASSERT macros need a void function, which is why the answer comes back through a
  // reference.
  game.start_day(1);
  for (int i = 0; i < 9000 && !game.world().exists(core::kDayFailed); ++i) {
    game.step();
    ambience.after_step(game.world(), heard);
    // The step that brings the banner is left out, since the tone may start in that same step.
    if (!game.world().exists(core::kDayFailed)) {
      ASSERT_TRUE(heard.calls.empty()) << i;
    }
  }
  ASSERT_TRUE(game.world().exists(core::kDayFailed));
  game.step(120);
  ambience.after_step(game.world(), heard);
  during = ambience.on();
  const engine::Object* banner = game.world().first(core::kDayFailed);
  game.tap(*banner);
  for (int i = 0; i < 400 && game.world().exists(core::kDayFailed); ++i) {
    game.step();
    ambience.after_step(game.world(), heard);
  }
}

TEST(Ambience, PlaysUnderTheDayFailedBannerAndStopsWithIt) {
  GameWorld game(3);
  app::Ambience ambience;
  Heard heard;
  bool during = false;
  play_to_banner_and_on(game, ambience, heard, during);
  EXPECT_TRUE(during);
  // One start and one stop, although after_step ran on many steps: the tone is not started again
  // while it plays.
  EXPECT_EQ(heard.calls, (std::vector<std::string>{"play ambiente loop", "stop ambiente"}));
  for (const auto& e : game.events()) {
    for (const auto& f : e.fields) {
      if (const auto* s = std::get_if<std::string>(&f.value)) {
        EXPECT_NE(*s, "ambiente");
      }
    }
  }
}

TEST(Ambience, SilentWithTheSoundOff) {
  GameWorld game(3);
  app::Ambience ambience;
  Heard heard;
  game.start_day(1);
  game.g().musica = 0;
  // Long enough for the day to fail, which is checked below; without a banner the silence would
  // prove nothing.
  for (int i = 0; i < 8000; ++i) {
    game.step();
    ambience.after_step(game.world(), heard);
  }
  EXPECT_TRUE(game.world().exists(core::kDayFailed));
  EXPECT_TRUE(heard.calls.empty());
}

}  // namespace
