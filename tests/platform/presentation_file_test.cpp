// The player's presentation choices in settings.ini, beside the saved game and apart from it.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/headless/headless.hpp"
#include "platform/presentation_file.hpp"
#include "support/game_world.hpp"
#include "support/text_files.hpp"

namespace {

using platform::Presentation;
using platform::PresentationFile;
using testing_support::TempDir;

TEST(PresentationFile, WhatIsSavedIsReadBackNextLaunch) {
  TempDir dir;
  int saves = 0;
  // A temporary object saves and another one loads, so the values can only have come through the
  // file.
  PresentationFile(dir.path(), nullptr, [&saves] {
    ++saves;
  }).save({.language = "pt_BR", .subtitles = true, .reduced_motion = false});
  EXPECT_EQ(saves, 1) << "the save hook lets the browser copy the file on";
  const Presentation read = PresentationFile(dir.path(), nullptr).load();
  EXPECT_EQ(read.language, "pt_BR");
  EXPECT_TRUE(read.subtitles);
  EXPECT_FALSE(read.reduced_motion);
}

// A bad value must not get through as it stands: a language code with path parts or of 24 letters
// reads as empty, and "yes" does not switch the subtitles on.
TEST(PresentationFile, MissingOrDamagedValuesGiveTheDefaults) {
  const struct {
    const char* what;
    const char* text;
  } cases[] = {
      {"another program's keys", "[other]\nlanguage = es\n"},
      {"a path for a code", "[presentation]\nlanguage = ../../etc/passwd\nsubtitles = yes\n"},
      {"a long code", "[presentation]\nlanguage = aaaaaaaaaaaaaaaaaaaaaaaa\n"},
      {"not ini at all", "\x01\x02 garbage"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    // The unnamed stream closes at the end of this statement, so the text is in the file before it
    // is loaded.
    std::ofstream(dir.path() / "settings.ini") << c.text;
    const Presentation read = PresentationFile(dir.path(), nullptr).load();
    EXPECT_EQ(read.language, "") << c.what;
    EXPECT_FALSE(read.subtitles) << c.what;
    EXPECT_FALSE(read.reduced_motion) << c.what;
  }
}

// Saving without a folder must neither fail nor be remembered: the load after it still gives an
// empty language.
TEST(PresentationFile, WithoutAFolderNothingIsWrittenAndTheDefaultsPlay) {
  PresentationFile file(std::nullopt, nullptr);
  file.save({.language = "es"});
  EXPECT_EQ(file.load().language, "");
}

// Saving replaces the value of a key it knows and leaves the unknown one beside it. The file is
// checked as text because loading would not show text_size.
TEST(PresentationFile, KeysOfALaterVersionStayWhenSaved) {
  TempDir dir;
  std::ofstream(dir.path() / "settings.ini") << "[presentation]\nlanguage = fr\ntext_size = 2\n";
  PresentationFile(dir.path(), nullptr).save({.language = "de"});
  const std::string text = testing_support::read_file(dir.path() / "settings.ini");
  EXPECT_NE(text.find("text_size = 2"), std::string::npos) << text;
  EXPECT_NE(text.find("language = de"), std::string::npos) << text;
}

}  // namespace
