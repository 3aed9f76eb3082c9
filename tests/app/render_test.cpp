/*
 * Runs the built game as a child process with a two-line script, then loads the picture it saved
 * and checks its size and that it is not blank. The script, the game's data directory, the picture
 * and the error messages share one temporary directory, and the messages are shown when the run
 * fails.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Shell-quotes a path for std::system.
std::string quoted(const fs::path& p) {
  std::string out = "'";
  // A quote cannot be escaped inside single quotes, so it closes the string, adds an escaped quote
  // and opens it again: a'b becomes 'a'\''b'.
  for (char c : p.string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

bool one_flat_colour(SDL_Surface& picture) {
  const Uint32* first = static_cast<const Uint32*>(picture.pixels);
  for (int y = 0; y < picture.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture.pixels) +
                                                      y * picture.pitch);
    for (int x = 0; x < picture.w; ++x) {
      if (row[x] != *first) return false;
    }
  }
  return true;
}

TEST(Render, TheProgramShotsARealFrameWithoutADisplay) {
  // The process id keeps test runs going on at the same time out of each other's directory.
  const fs::path dir = fs::temp_directory_path() / ("trayrush-render-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  const fs::path shot = dir / "out.png";
  const fs::path script = dir / "script.txt";
  // The stream is a temporary, closed at the end of this statement, so the script is written out
  // before the program starts.
  std::ofstream(script) << "step 1\nshot " << shot.string() << "\n";

  // Children inherit these: no display and no sound card needed.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string command = quoted(TRAYRUSH_BINARY) + " --script " + quoted(script) +
                              " --data-dir " + quoted(dir / "data") + " 2>" +
                              quoted(dir / "stderr.txt");
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << command;
  std::ifstream err(dir / "stderr.txt");
  const std::string messages((std::istreambuf_iterator<char>(err)),
                             std::istreambuf_iterator<char>());
  ASSERT_EQ(WEXITSTATUS(status), 0) << messages;
  ASSERT_TRUE(fs::exists(shot)) << messages;

  SDL_Surface* loaded = IMG_Load(shot.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // one_flat_colour compares 32-bit pixels, and a PNG may load in another layout, so it is
  // converted first.
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, 854);
  EXPECT_EQ(picture->h, 480);
  EXPECT_FALSE(one_flat_colour(*picture));
  SDL_FreeSurface(picture);
  fs::remove_all(dir);
}

}  // namespace
