// The menu's options screen: the language and the two switches, kept in settings.ini, while the
// saved game's file and the game's dump stay as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "app/dump.hpp"
#include "app/watch/replay_room.hpp"
#include "screens/options_screen.hpp"
#include "support/game_world.hpp"
#include "support/text_files.hpp"

namespace {

using testing_support::GameWorld;

// The steps taken after boot before a test acts on the menu: the options screen is opened, and the
// rating prompt looked for, only once they have run.
constexpr int kToTheMenu = 700;

// Points the session at the catalogue directory fixed at build time and sets the command line's
// language, none by default. The tests call it before boot() or relaunch(), which start the
// session on these settings. Calling it again without a language clears an earlier one, as if the
// game were started without the option. The lambda takes its own copy of lang, so it does not lean
// on this function's parameter.
void with_catalogues(GameWorld& game, std::optional<std::string> lang = std::nullopt) {
  game.adjust_settings([lang](app::SessionSettings& s) {
    s.languages.catalogues = TRAYRUSH_LOCALE_DIR;
    s.languages.command_line = lang;
  });
}

// The text must match a whole label, not a part of one. The overlay is dereferenced unchecked, so
// a screen has to be showing when this is called.
bool has_label(const engine::World& world, const std::string& text) {
  const auto& labels = world.overlay()->labels;
  return std::any_of(labels.begin(), labels.end(),
                     [&](const engine::LabelDraw& l) { return l.text == text; });
}

// The centre of the plate whose label reads `text`.
std::pair<double, double> plate_of(const engine::World& world, const std::string& text) {
  for (const auto& l : world.overlay()->labels) {
    if (l.text == text) return {l.x, l.y};
  }
  // A plain failure rather than a fatal one, since a function that returns a value cannot use
  // ASSERT. The test goes on with the point 0, 0, so the later failures in the same test follow
  // from this one.
  ADD_FAILURE() << "no plate reads " << text;
  return {0, 0};
}

TEST(OptionsScreen, ItsPlatesAreFingerSizedAndApart) {
  GameWorld game;
  with_catalogues(game);
  game.boot();
  game.step(kToTheMenu);
  screens::show_options(game.world());
  ASSERT_TRUE(game.world().overlay());
  const auto& buttons = game.world().overlay()->buttons;
  ASSERT_EQ(buttons.size(), 7u) << "five languages and two switches";
  for (size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_GE(buttons[i].right - buttons[i].left, 64);
    EXPECT_GE(buttons[i].bottom - buttons[i].top, 64);
    // Starting at i + 1 compares every pair once and never a plate with itself: seven plates give
    // 21 pairs.
    for (size_t j = i + 1; j < buttons.size(); ++j) {
      // The comparisons are strict, so two plates that share an edge count as touching: a right
      // side at 100 beside a left side at 100 fails, while 100 beside 101 passes.
      const bool apart = buttons[i].right < buttons[j].left || buttons[j].right < buttons[i].left ||
                         buttons[i].bottom < buttons[j].top || buttons[j].bottom < buttons[i].top;
      EXPECT_TRUE(apart) << "plates " << i << " and " << j << " share taps";
    }
  }
}

TEST(OptionsScreen, AChosenLanguageIsKeptAndSpokenAtOnceWhileTheSavedGameStaysAsItWas) {
  GameWorld game;
  with_catalogues(game);
  game.boot();
  game.step(kToTheMenu);
  // Read before the screen opens, so the comparison further down covers both taps and whatever
  // they write.
  const std::string saved_before = testing_support::read_file(game.saved_file());
  screens::show_options(game.world());
  EXPECT_TRUE(has_label(game.world(), "Language"));
  const auto [x, y] = plate_of(game.world(), "Español");
  game.tap(x, y);
  // The tap is acted on during a step, so the overlay is looked at only after one has run.
  game.step();
  ASSERT_TRUE(game.world().overlay()) << "the screen shows the choice";
  EXPECT_EQ(game.world().overlay()->name, "options");
  EXPECT_TRUE(has_label(game.world(), "Idioma"));
  EXPECT_EQ(game.session().words().language(), "es");
  // The plate is looked up by its Spanish label, which is there only because the screen was drawn
  // again in the new language.
  const auto [sx, sy] = plate_of(game.world(), "Subtítulos");
  game.tap(sx, sy);
  game.step();
  EXPECT_TRUE(game.world().platform().choices->presentation().subtitles);
  EXPECT_TRUE(has_label(game.world(), "sí"));

  // Read while the session is still running, which shows that the choices are written when they
  // are made and not at exit.
  const std::string settings = testing_support::read_file(game.data_dir() / "settings.ini");
  EXPECT_NE(settings.find("language = es"), std::string::npos) << settings;
  EXPECT_NE(settings.find("subtitles = 1"), std::string::npos) << settings;
  EXPECT_EQ(testing_support::read_file(game.saved_file()), saved_before);

  // A new session has only the file to go by, since no language was given on the command line.
  game.relaunch();
  EXPECT_EQ(game.session().words().language(), "es") << "the choice outlasts the launch";
  EXPECT_TRUE(game.world().platform().choices->presentation().subtitles);
}

TEST(OptionsScreen, TheCommandLinesLanguageOutranksTheSavedChoiceForThatRunOnly) {
  GameWorld game;
  with_catalogues(game, "fr");
  game.boot();
  // The temporary stream is closed at the end of the statement, so the file is complete before
  // relaunch() starts the session that reads it.
  std::ofstream(game.data_dir() / "settings.ini") << "[presentation]\nlanguage = de\n";
  game.relaunch();
  EXPECT_EQ(game.session().words().language(), "fr");
  // With the command line's language cleared, German can only come from the file, so the run in
  // French did not write its own language over the saved one.
  with_catalogues(game);
  game.relaunch();
  EXPECT_EQ(game.session().words().language(), "de");
}

TEST(OptionsScreen, ASwitchFlippedKeepsTheLanguagePlaying) {
  GameWorld game;
  with_catalogues(game, "fr");
  game.boot();
  game.step(kToTheMenu);
  screens::show_options(game.world());
  const auto [x, y] = plate_of(game.world(), "Sous-titres");
  game.tap(x, y);
  game.step();
  // Flipping a switch saves and applies the settings. The language given for this run must survive
  // that and not fall back to a saved or default one.
  EXPECT_EQ(game.session().words().language(), "fr");
  EXPECT_TRUE(game.session().presentation().subtitles);
}

// --subtitles and --reduced-motion stand over the saved switches for one run and are never
// written; a switch the player flips then counts, and only that one is kept.
TEST(OptionsScreen, TheCommandLinesSwitchesHoldForTheRunUntilThePlayerFlipsOne) {
  GameWorld game;
  game.adjust_settings([](app::SessionSettings& s) {
    s.languages.catalogues = TRAYRUSH_LOCALE_DIR;
    s.languages.command_line = "en";
    s.languages.subtitles = true;
    s.languages.reduced_motion = true;
  });
  game.boot();
  // Both saved switches are the opposite of the command line's, so the two checks after the
  // relaunch can pass only if the command line wins.
  std::ofstream(game.data_dir() / "settings.ini")
      << "[presentation]\nsubtitles = 0\nreduced_motion = 0\n";
  game.relaunch();
  EXPECT_TRUE(game.session().presentation().subtitles);
  EXPECT_TRUE(game.session().presentation().reduced_motion);
  game.step(kToTheMenu);
  screens::show_options(game.world());
  const auto [x, y] = plate_of(game.world(), "Subtitles");
  game.tap(x, y);
  game.step();
  // Subtitles were on for this run, so one tap turns them off, while reduced motion keeps the
  // command line's value.
  EXPECT_FALSE(game.session().presentation().subtitles);
  EXPECT_TRUE(game.session().presentation().reduced_motion);
  const std::string settings = testing_support::read_file(game.data_dir() / "settings.ini");
  EXPECT_NE(settings.find("subtitles = 0"), std::string::npos) << settings;
  // The run still has reduced motion on, yet the file keeps its 0: saving the flipped switch did
  // not carry the other's temporary value along.
  EXPECT_NE(settings.find("reduced_motion = 0"), std::string::npos) << settings;
}

// The globe is the front end's: a tap on it opens the screen and never reaches the game, so a
// script that taps elsewhere dumps the same with or without it.
TEST(OptionsScreen, TheGlobeOpensTheScreenAndTheGameSeesNoTap) {
  GameWorld game;
  with_catalogues(game);
  game.boot();
  app::watch::ReplayRoom room(game.world(), nullptr, {});
  game.step(kToTheMenu);
  ASSERT_TRUE(room.options_shown());
  // The tap goes through the room and not through game.tap(), because it is the room that tells a
  // tap on the globe from one meant for the game.
  room.tap(app::watch::ReplayRoom::kOptionsX, app::watch::ReplayRoom::kOptionsY);
  game.step();
  EXPECT_TRUE(game.world().taps_taken().empty());
  ASSERT_TRUE(game.world().overlay());
  EXPECT_EQ(game.world().overlay()->name, "options");
  EXPECT_FALSE(room.options_shown()) << "under its own screen";
}

TEST(OptionsScreen, TheRatingPromptIsInThePlayersWordsAndItsEventInTheGamesOwn) {
  GameWorld game;
  with_catalogues(game, "de");
  game.boot();
  // Set before the steps that lead to the menu, where the overlay is then expected to be the
  // rating prompt.
  game.g().veces_jugado = 7;
  game.step(kToTheMenu);
  ASSERT_TRUE(game.world().overlay());
  ASSERT_EQ(game.world().overlay()->name, "rating");
  EXPECT_TRUE(has_label(game.world(), "Klar!"));
  EXPECT_TRUE(has_label(game.world(), "Heute nicht!"));
  const auto prompt = std::find_if(game.events().begin(), game.events().end(),
                                   [](const engine::Event& e) { return e.type == "prompt"; });
  // Fatal, because the loop below dereferences the iterator.
  ASSERT_NE(prompt, game.events().end());
  for (const auto& f : prompt->fields) {
    if (f.name == "accept") {
      // The plate reads "Klar!" in German while the event carries the game's own "Okay!", so the
      // recorded events do not change with the player's language.
      EXPECT_EQ(std::get<std::string>(f.value), "Okay!");
    }
  }
}

}  // namespace
