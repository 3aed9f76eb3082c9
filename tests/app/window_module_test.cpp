// The window front ends live in a module the program loads only to open a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/game_world.hpp"
#include "support/run_program.hpp"
#include "support/text_files.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;
using testing_support::ProgramSetup;
using testing_support::run_program;

// File names of the two modules, expected in the same folder as the program; the tests copy,
// damage or leave out files under these names.
constexpr const char* kModuleName = "trayrush-window.so";
constexpr const char* kSoundModuleName = "trayrush-audio.so";

// Builds a command line that takes its commands from standard input, so the commands a test wants
// go into setup.input. The headless switch is inserted right after the program's path, which has
// to stay first.
std::vector<std::string> script_run(const fs::path& program, const fs::path& data, bool headless) {
  std::vector<std::string> args{program.string(), "--script", "-", "--data-dir", data.string()};
  if (headless) args.insert(args.begin() + 1, "--headless");
  return args;
}

TEST(WindowModule, AHeadlessRunLoadsNoneOfTheWindowLibraries) {
  testing_support::TempDir data;
  ProgramSetup setup;
  setup.input = "step 3\ndump\nquit\n";
  setup.env["LD_DEBUG"] = "libs";  // the dynamic loader names every library it loads
  const ProgramRun run = run_program(script_run(TRAYRUSH_BINARY, data.path(), true), setup);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\"step\":3"), std::string::npos);
  // Guards the checks below: they look for names that must be absent, and would pass on an empty
  // trace. The C++ library is bound to be loaded, so its name proves that the loader's trace
  // reached err.
  ASSERT_NE(run.err.find("libstdc++"), std::string::npos) << "the loader said nothing:\n"
                                                          << run.err;
  // These are parts of names, without version suffixes, so a library is caught whatever version is
  // installed.
  for (const char* library :
       {"libSDL2", "trayrush-window", "trayrush-audio", "libfreetype", "libfontconfig"}) {
    EXPECT_EQ(run.err.find(library), std::string::npos) << library << " was loaded";
  }
}

// A copy of the program without its module, in a folder of its own.
class ProgramWithoutModule : public ::testing::Test {
 protected:
  // The bin folder has to exist before the copy, since copy_file does not create folders. Neither
  // module is copied, so a test that wants one puts it there itself.
  void SetUp() override {
    fs::create_directories(dir.path() / "bin");
    fs::copy_file(TRAYRUSH_BINARY, program);
    fs::create_directories(data);
  }
  testing_support::TempDir dir;
  // Both paths are built from dir, which must therefore stay declared before them: members are
  // initialised in order of declaration.
  const fs::path program = dir.path() / "bin" / "trayrush";
  const fs::path data = dir.path() / "data";
};

TEST_F(ProgramWithoutModule, StillPlaysHeadless) {
  ProgramSetup setup;
  setup.input = "step 2\ndump\nquit\n";
  const ProgramRun run = run_program(script_run(program, data, true), setup);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\"step\":2"), std::string::npos);
}

TEST_F(ProgramWithoutModule, SaysWhereItLookedAndNeverLoadsOnePlantedOnASearchPath) {
  // Planted where a search would find it: the current folder and the library path. Not a
  // library at all, so loading it would fail with another message.
  const fs::path planted = dir.path() / "planted";
  fs::create_directories(planted);
  testing_support::write_file(planted / kModuleName, "not a library\n");
  ProgramSetup setup;
  setup.input = "quit\n";
  // The run starts inside the planted folder and has it on the library path as well, so a module
  // loaded by its bare name could be found either way.
  setup.folder = planted;
  setup.env["LD_LIBRARY_PATH"] = planted.string();
  setup.env["SDL_VIDEODRIVER"] = "offscreen";
  // Both ways of asking for a window must fail alike: a script without --headless, and no script
  // at all.
  for (const bool script : {true, false}) {
    SCOPED_TRACE(script ? "a script with pictures" : "the game in its window");
    std::vector<std::string> args = script_run(program, data, false);
    if (!script) args = {program.string(), "--data-dir", data.string()};
    const ProgramRun run = run_program(args, setup);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("the window part of the game is missing"), std::string::npos) << run.err;
    // The message has to give the full path beside the program, so that a player knows where the
    // file belongs.
    EXPECT_NE(run.err.find((dir.path() / "bin" / kModuleName).string()), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
    // The planted folder must not turn up in the errors; a loader that had tried the file there
    // would have named it.
    EXPECT_EQ(run.err.find(planted.string()), std::string::npos) << run.err;
  }
}

TEST_F(ProgramWithoutModule, ReportsAModuleThatCannotLoad) {
  // This time the file lies in the right place but is no library, which must give a different
  // message from a missing one.
  testing_support::write_file(dir.path() / "bin" / kModuleName, "not a library\n");
  ProgramSetup setup;
  setup.input = "quit\n";
  const ProgramRun run = run_program(script_run(program, data, false), setup);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cannot load the window part of the game"), std::string::npos) << run.err;
}

// A part cut short, as an interrupted copy leaves it: its headers whole, the code they describe
// gone. The loader maps pages past the file's end, and the first touch is a bus error.
void write_cut_short(const fs::path& from, const fs::path& to) {
  const std::string whole = testing_support::read_file(from);
  // 5000 bytes keep the start of the file, where the ELF header and program headers lie. A file
  // shorter than that would be copied whole, as substr stops at the end.
  testing_support::write_file(to, whole.substr(0, 5000));
}

TEST_F(ProgramWithoutModule, ReportsAWindowPartCutShort) {
  write_cut_short(fs::path(TRAYRUSH_BINARY).parent_path() / kModuleName,
                  dir.path() / "bin" / kModuleName);
  ProgramSetup setup;
  setup.input = "quit\n";
  setup.env["SDL_VIDEODRIVER"] = "offscreen";
  const ProgramRun run = run_program(script_run(program, data, false), setup);
  // Status 1 means that the program noticed the damage and ended by itself; a bus error would have
  // killed it with a signal instead.
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("cannot load the window part of the game"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("cut short"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
}

TEST_F(ProgramWithoutModule, PlaysSilentWithItsSoundPartCutShort) {
  const fs::path built = fs::path(TRAYRUSH_BINARY).parent_path();
  // The window part is copied whole, so the only damage left to report is in the sound part.
  fs::copy_file(built / kModuleName, dir.path() / "bin" / kModuleName);
  write_cut_short(built / kSoundModuleName, dir.path() / "bin" / kSoundModuleName);
  ProgramSetup setup;
  setup.input = "step 2\ndump\nquit\n";
  setup.env["SDL_VIDEODRIVER"] = "offscreen";
  setup.env["SDL_AUDIODRIVER"] = "dummy";
  const ProgramRun run = run_program(script_run(program, data, false), setup);
  // Unlike the window part, the sound part is optional: the run must succeed, carry out its steps
  // and only mention the loss.
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\"step\":2"), std::string::npos);
  EXPECT_NE(run.err.find("cut short"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("the game plays silent"), std::string::npos) << run.err;
}

// The window module beside the program, without the sound module.
TEST_F(ProgramWithoutModule, PlaysSilentWithoutItsSoundPart) {
  const fs::path built = fs::path(TRAYRUSH_BINARY).parent_path();
  fs::copy_file(built / kModuleName, dir.path() / "bin" / kModuleName);
  // The library path set below leads to this folder. Without a real sound module in it there would
  // be nothing to find by mistake, and the test would prove nothing.
  ASSERT_TRUE(fs::exists(built / kSoundModuleName));
  ProgramSetup setup;
  setup.input = "step 2\ndump\nquit\n";
  setup.env["SDL_VIDEODRIVER"] = "offscreen";
  setup.env["SDL_AUDIODRIVER"] = "dummy";
  setup.env["LD_LIBRARY_PATH"] = built.string();  // not a place the game looks for its parts
  const ProgramRun run = run_program(script_run(program, data, false), setup);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\"step\":2"), std::string::npos);
  EXPECT_NE(run.err.find("the sound part of the game is missing"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find((dir.path() / "bin" / kSoundModuleName).string()), std::string::npos)
      << run.err;
}

TEST(WindowModule, AScriptWithPicturesOpensTheSoundDeviceThroughItsModule) {
  testing_support::TempDir data;
  ProgramSetup setup;
  setup.input = "step 2\nquit\n";
  setup.env["SDL_VIDEODRIVER"] = "offscreen";
  setup.env["SDL_AUDIODRIVER"] = "dummy";
  setup.env["LD_DEBUG"] = "libs";
  const ProgramRun run = run_program(script_run(TRAYRUSH_BINARY, data.path(), false), setup);
  ASSERT_EQ(run.status, 0) << run.err;
  // The loader prints "calling init" with the path when it runs a library's initialisers. Looking
  // for the full path proves both that the module was loaded and that it came from beside the
  // program.
  EXPECT_NE(run.err.find(std::string("calling init: ") +
                         (fs::path(TRAYRUSH_BINARY).parent_path() / kSoundModuleName).string()),
            std::string::npos);
  // The dummy audio driver opens without hardware, so neither complaint may appear, even on a
  // machine without a sound card.
  EXPECT_EQ(run.err.find("no sound"), std::string::npos);
  EXPECT_EQ(run.err.find("no audio device"), std::string::npos);
}

}  // namespace
