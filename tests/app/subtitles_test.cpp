// The voices' words: shown by the speaker for the cue's length, always with the sound off and on
// request with it on; never a change to what the game plays or dumps.
#include "app/subtitles.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/voice_words.hpp"
#include "restaurant/customers.hpp"
#include "restaurant/names.hpp"
#include "restaurant/pause.hpp"
#include "support/autoplay.hpp"
#include "support/game_world.hpp"

namespace {

using testing_support::GameWorld;

struct Case {
  bool sound;
  bool subtitles;
  bool drawn;
  const char* name;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class SubtitlesTest : public ::testing::TestWithParam<Case> {};

TEST_P(SubtitlesTest, AGreetingShowsByItsSpeakerForTheCuesLength) {
  const Case& c = GetParam();
  GameWorld game(3);
  game.start_day(1);
  game.g().musica = c.sound ? 1 : 0;
  platform::Presentation presentation;
  presentation.subtitles = c.subtitles;
  app::Subtitles subtitles([&presentation] { return presentation.subtitles; });
  std::uint64_t started = 0;
  for (int i = 0; i < 3000 && !started; ++i) {
    game.step();
    subtitles.after_step(game.world());
    if (!subtitles.lines().empty()) started = game.world().steps();
  }
  ASSERT_NE(started, 0u) << "no greeting";
  const app::Subtitles::Line line = subtitles.lines().front();
  const std::string stem = line.words == "Hey!" ? "hey" : "hello";
  ASSERT_EQ(app::words_of(stem), line.words);
  if (c.sound) {
    // The words come with the cue itself.
    const auto plays = game.plays_of(stem);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0], started);
  } else {
    EXPECT_TRUE(game.plays_of(stem).empty());
  }
  // By the customer who just sat down.
  bool by_speaker = false;
  for (int t = 0; t < 5; ++t) {
    const auto* customer =
        game.world().first_as<restaurant::Customer>(restaurant::customer_kind(t));
    if (customer && customer->seated())
      by_speaker = by_speaker || std::hypot(line.x - customer->x, line.y - customer->y) < 120;
  }
  EXPECT_TRUE(by_speaker);

  engine::Dressing dressing;
  subtitles.dress(game.world(), dressing);
  ASSERT_EQ(dressing.words.size(), c.drawn ? 1u : 0u);
  if (c.drawn) {
    EXPECT_EQ(dressing.words[0].text, line.words);
  }
  int shown = 1;
  while (!subtitles.lines().empty() && shown < 1000) {
    game.step();
    subtitles.after_step(game.world());
    shown += !subtitles.lines().empty();
  }
  EXPECT_EQ(shown, game.world().sound_length(stem));
}

INSTANTIATE_TEST_SUITE_P(Sound, SubtitlesTest,
                         ::testing::Values(Case{false, false, true, "SoundOffAlwaysShown"},
                                           Case{false, true, true, "SoundOffWithSubtitles"},
                                           Case{true, false, false, "SoundOnNotAsked"},
                                           Case{true, true, true, "SoundOnAsked"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Day 1 with the sound off, stepped until the first greeting's words show.
struct Greeted {
  Greeted() {
    game.start_day(1);
    game.g().musica = 0;
    for (int i = 0; i < 3000 && subtitles.lines().empty(); ++i) {
      game.step();
      subtitles.after_step(game.world());
    }
  }
  // How many lines of words the subtitles draw now.
  size_t words_drawn() {
    engine::Dressing dressing;
    subtitles.dress(game.world(), dressing);
    return dressing.words.size();
  }
  GameWorld game{3};
  app::Subtitles subtitles{[] { return true; }};
};

// Paused, the words go under the pause card with the floor; on resume they show again only while
// the cue still speaks.
TEST(Subtitles, APauseHidesTheWordsAndResumeShowsThemWhileTheCueLasts) {
  for (const bool outlived : {false, true}) {
    Greeted floor;
    GameWorld& game = floor.game;
    app::Subtitles& subtitles = floor.subtitles;
    const auto words_drawn = [&] { return floor.words_drawn(); };
    ASSERT_FALSE(subtitles.lines().empty()) << "no greeting";
    const std::uint64_t until = subtitles.lines().front().until;
    ASSERT_EQ(words_drawn(), 1u);
    restaurant::press_pause(game.world());
    game.step();
    subtitles.after_step(game.world());
    ASSERT_TRUE(game.exists(std::string(restaurant::kPausePanel)));
    EXPECT_EQ(words_drawn(), 0u) << "paused";
    while (outlived && game.world().steps() < until) {
      game.step();
      subtitles.after_step(game.world());
    }
    game.tap(*game.find(std::string(restaurant::kPausePanel)));
    game.step();
    subtitles.after_step(game.world());
    ASSERT_FALSE(game.exists(std::string(restaurant::kPausePanel)));
    EXPECT_EQ(words_drawn(), outlived ? 0u : 1u) << (outlived ? "cue over" : "cue speaking");
  }
}

// The restock panel covers the floor and its speakers: their words go under it too, and show
// again when it closes while the cue still speaks.
TEST(Subtitles, TheRestockPanelHidesTheWordsUntilItCloses) {
  Greeted floor;
  GameWorld& game = floor.game;
  app::Subtitles& subtitles = floor.subtitles;
  const auto words_drawn = [&] { return floor.words_drawn(); };
  ASSERT_FALSE(subtitles.lines().empty()) << "no greeting";
  ASSERT_EQ(words_drawn(), 1u);
  game.tap(*game.find(std::string(restaurant::kTelephone)));
  game.step(11);
  subtitles.after_step(game.world());
  ASSERT_TRUE(game.exists("cerrar_cartel_comprar"));
  EXPECT_EQ(words_drawn(), 0u) << "under the panel";
  game.tap(*game.find("cerrar_cartel_comprar"));
  game.step(2);
  subtitles.after_step(game.world());
  ASSERT_FALSE(game.exists("cartel_comprar"));
  ASSERT_FALSE(subtitles.lines().empty()) << "the cue ended before the panel closed";
  EXPECT_EQ(words_drawn(), 1u);
}

// The goodbyes of customers who waited too long have their words too, each customer's own.
TEST(Subtitles, EveryVoiceOfAPlayedDayHasItsWords) {
  GameWorld game(12);
  game.start_day(12);
  game.g().musica = 0;
  platform::Presentation presentation;
  app::Subtitles subtitles([&presentation] { return presentation.subtitles; });
  std::set<std::string> said;
  for (int i = 0; i < 7600; ++i) {
    game.step();
    subtitles.after_step(game.world());
    for (const auto& line : subtitles.lines()) said.insert(line.words);
  }
  for (const char* words : {"Hey!", "Hello!", "Goodbye!", "Bye bye!"})
    EXPECT_TRUE(said.count(words)) << words;
}

// The bot's day 12, sound off: every thank-you it earns shows its words by the table just paid,
// and no line outlives its cue.
TEST(Subtitles, AThankYouShowsByTheTableJustPaid) {
  GameWorld game(12);
  game.start_day(12);
  game.g().musica = 0;
  platform::Presentation presentation;
  app::Subtitles subtitles([&presentation] { return presentation.subtitles; });
  int thanks = 0, misplaced = 0;
  std::set<std::uint64_t> counted;  // each thank-you once, by when it ends
  testing_support::Autoplay bot(game.world());
  bot.after_each_step([&] {
    subtitles.after_step(game.world());
    const auto& lines = subtitles.lines();
    for (const auto& line : lines) {
      if (line.words != "Thank you!" || !counted.insert(line.until).second) continue;
      ++thanks;
      bool by_money = false;
      for (int t = 0; t < 5; ++t) {
        const auto* money = game.world().first(restaurant::money_kind(t));
        if (money && std::hypot(line.x - money->x, line.y - money->y) < 120) by_money = true;
      }
      misplaced += !by_money;
    }
    for (const auto& line : lines) ASSERT_GT(line.until, game.world().steps());
  });
  bot.play_to_the_end(7600);
  EXPECT_GT(thanks, 10);
  EXPECT_EQ(misplaced, 0);
}

}  // namespace
