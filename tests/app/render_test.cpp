/*
 * Runs the built program as a child process through the shell and checks the PNG it leaves behind.
 * Each test passes its extra arguments to one helper, which writes a two-line script, runs it and
 * hands back the decoded picture. The test then checks the size, checks that the pixels are not
 * all alike, and frees the surface.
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
  // A quote cannot be escaped inside single quotes, so it closes them, adds \' and reopens: a'b
  // becomes 'a'\''b'.
  for (char c : p.string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Reads four bytes a pixel, so the surface must be in a 32-bit format.
bool one_flat_colour(SDL_Surface& picture) {
  const Uint32* first = static_cast<const Uint32*>(picture.pixels);
  for (int y = 0; y < picture.h; ++y) {
    // The pitch counts bytes and may include padding, so rows are stepped in bytes before the
    // cast.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture.pixels) +
                                                      y * picture.pitch);
    for (int x = 0; x < picture.w; ++x) {
      if (row[x] != *first) return false;
    }
  }
  return true;
}

// Runs one step and a shot; the loaded picture (ARGB) or a failure with the program's messages.
SDL_Surface* shot_of_first_step(const std::string& extra_args) {
  const fs::path dir = fs::temp_directory_path() / ("trayrush-render-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  const fs::path shot = dir / "out.png";
  const fs::path script = dir / "script.txt";
  // The temporary stream closes at the end of this statement, so the script is on disk before the
  // program starts.
  std::ofstream(script) << "step 1\nshot " << shot.string() << "\n";

  // Children inherit these: no display and no sound card needed.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string command = quoted(TRAYRUSH_BINARY) + " --script " + quoted(script) +
                              " --data-dir " + quoted(dir / "data") + extra_args + " 2>" +
                              quoted(dir / "stderr.txt");
  const int status = std::system(command.c_str());
  std::ifstream err(dir / "stderr.txt");
  const std::string messages((std::istreambuf_iterator<char>(err)),
                             std::istreambuf_iterator<char>());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << ": " << messages;
  SDL_Surface* loaded = IMG_Load(shot.string().c_str());
  // ASSERT_NE needs a void function; null is returned for the caller to stop on.
  EXPECT_NE(loaded, nullptr) << IMG_GetError() << ": " << messages;
  SDL_Surface* picture =
      loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  fs::remove_all(dir);
  return picture;
}

TEST(Render, TheProgramShotsARealFrameWithoutADisplay) {
  SDL_Surface* picture = shot_of_first_step("");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, 854);
  EXPECT_EQ(picture->h, 480);
  EXPECT_FALSE(one_flat_colour(*picture));
  SDL_FreeSurface(picture);
}

// A phone on its side: the shot is what a window of that size shows, not the scene's size.
TEST(Render, AShotIsPaintedAtTheWindowsSize) {
  SDL_Surface* picture = shot_of_first_step(" --window 640x360");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, 640);
  EXPECT_EQ(picture->h, 360);
  EXPECT_FALSE(one_flat_colour(*picture));
  SDL_FreeSurface(picture);
}

}  // namespace
