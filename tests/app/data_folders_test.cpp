/*
 * Checks where the game looks for its installed art, sounds and font. data_roots builds an ordered
 * list of folders, find_data takes the first that holds a file, and graphics_paths, sound_dir and
 * find_font apply such a list and log what they could not find. The fixture builds scratch trees
 * on disk, while the test of the root list works on paths alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/window_setup.hpp"
#include "platform/data_folders.hpp"
#include "platform/headless/headless.hpp"
#include "platform/sdl/font_lookup.hpp"

namespace {

namespace fs = std::filesystem;

// A scratch folder standing in for install prefixes and build trees.
class DataFolders : public ::testing::Test {
 protected:
  // The folder is named after the running test, so different tests do not share one. It is emptied
  // first because a run that crashed would have skipped TearDown.
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("trayrush_data_" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  // Makes the parent folders as needed and returns the full path, so a test can compare it with
  // what a lookup finds.
  fs::path touch(const fs::path& relative) {
    const fs::path file = root_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
    return file;
  }
  fs::path root_;
};

TEST(DataRoots, ProgramFolderThenItsPrefixThenTheBuiltOne) {
  struct Case {
    std::optional<fs::path> program;
    fs::path installed;
    std::vector<fs::path> roots;
  } cases[] = {
      {"/opt/tr/bin/",
       "/usr/share/trayrush",
       {"/opt/tr/bin/", "/opt/tr/share/trayrush", "/usr/share/trayrush"}},
      // The packaged program: its relative prefix is the built-in one, tried once.
      {"/usr/bin/", "/usr/share/trayrush", {"/usr/bin/", "/usr/share/trayrush"}},
      {std::nullopt, "/usr/local/share/trayrush", {"/usr/local/share/trayrush"}},
      // A front end with one fixed folder and no program folder.
      {std::nullopt, "", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::data_roots(c.program, c.installed), c.roots)
        << (c.program ? c.program->string() : "no program folder");
  }
}

TEST_F(DataFolders, TakesTheFirstRootThatHoldsTheFileAndListsWhatItTried) {
  touch("second/sprites/captions.def");
  // The third root holds the file too, but the search stops at the second, so the third does not
  // appear among the folders tried.
  touch("third/sprites/captions.def");
  const std::vector<fs::path> roots{root_ / "first", root_ / "second", root_ / "third"};
  const auto lookup = platform::find_data(roots, "sprites/captions.def");
  ASSERT_TRUE(lookup.found);
  EXPECT_EQ(*lookup.found, root_ / "second/sprites/captions.def");
  EXPECT_EQ(lookup.tried, (std::vector<fs::path>{root_ / "first/sprites/captions.def",
                                                 root_ / "second/sprites/captions.def"}));
}

TEST_F(DataFolders, MissingDataIsLoggedWithEveryFolderTriedAndNeverReadFromHere) {
  const std::vector<fs::path> roots{root_ / "bin", root_ / "share/trayrush"};
  platform::headless::StreamLog log(false);
  // The order of these two calls matters: the first log line is read as the one about captions and
  // the last as the one about sounds.
  const auto paths = app::graphics_paths(roots, log);
  const auto sounds = app::sound_dir(roots, log);
  // At least two lines must exist before the first and last are taken as separate messages.
  ASSERT_GE(log.lines.size(), 2u);
  for (const auto& tried :
       {root_ / "bin/sprites/captions.def", root_ / "share/trayrush/sprites/captions.def"}) {
    EXPECT_NE(log.lines[0].find(tried.string()), std::string::npos) << log.lines[0];
  }
  const std::string sound_line = log.lines.back();
  EXPECT_NE(sound_line.find((root_ / "share/trayrush/sounds").string()), std::string::npos)
      << sound_line;
  // Not a relative path: a missing install must not pick up whatever the working folder holds.
  EXPECT_TRUE(paths.sprite_dir.is_absolute()) << paths.sprite_dir;
  EXPECT_TRUE(sounds.is_absolute()) << sounds;
}

TEST_F(DataFolders, ArtSoundsAndAShippedFontComeFromTheRootThatHasThem) {
  touch("share/trayrush/sprites/captions.def");
  touch("share/trayrush/sounds/click.wav");
  const fs::path font = touch("share/trayrush/fonts/Quicksand-Bold.ttf");
  // The first root is left without any files, so everything has to come from the second. Art and
  // sounds are returned as folders, the font as the file itself.
  const std::vector<fs::path> roots{root_ / "bin", root_ / "share/trayrush"};
  platform::headless::StreamLog log(false);
  const auto paths = app::graphics_paths(roots, log);
  EXPECT_EQ(paths.sprite_dir, root_ / "share/trayrush/sprites");
  EXPECT_EQ(paths.font_file, font);
  EXPECT_EQ(app::sound_dir(roots, log), root_ / "share/trayrush/sounds");
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(DataFolders, AFontNobodyHasIsSaidWithTheFoldersTried) {
  platform::headless::StreamLog log(false);
  // The font is described by family, style and file name; the file name is looked for in the fonts
  // folder below each root.
  const auto font = platform::sdl::find_font(
      {"No Such Family Anywhere", "Bold", "NoSuchFamily-Bold.ttf"}, {root_}, log);
  ASSERT_EQ(log.lines.size(), 1u);
  const std::string& line = log.lines[0];
  EXPECT_NE(line.find("No Such Family Anywhere"), std::string::npos) << line;
  // The outcome depends on the machine: with fontconfig a substitute may come back, without one
  // the result is empty. Either way exactly one line is logged, and it names the family asked for.
  if (font) {
    // fontconfig always offers something: a stand-in, named as such.
    EXPECT_NE(line.find("fontconfig offers"), std::string::npos) << line;
  } else {
    EXPECT_NE(line.find((root_ / "fonts/NoSuchFamily-Bold.ttf").string()), std::string::npos)
        << line;
  }
}

}  // namespace
