// A shot that cannot be written says so: the PNG writer itself does not look at what its writes
// return, and a full disk used to leave an empty file behind a shot reported as taken.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/sdl/screenshot.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 64, kHeight = 48;

// A renderer drawing into memory: no video driver needed.
class MemoryRenderer : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    SDL_SetRenderDrawColor(renderer_, 200, 80, 40, 255);
    SDL_RenderClear(renderer_);
  }
  void TearDown() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(MemoryRenderer, AShotIsAPictureThatLoadsBack) {
  const fs::path file = fs::temp_directory_path() / ("trayrush-shot-" + std::to_string(getpid()));
  ASSERT_FALSE(platform::sdl::save_png(renderer_, kWidth, kHeight, file));
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  EXPECT_EQ(loaded->w, kWidth);
  EXPECT_EQ(loaded->h, kHeight);
  SDL_FreeSurface(loaded);
  fs::remove(file);
}

TEST_F(MemoryRenderer, AShotOntoAFullDiskIsAFailure) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const auto failed = platform::sdl::save_png(renderer_, kWidth, kHeight, "/dev/full");
  ASSERT_TRUE(failed);
  EXPECT_NE(failed->find("/dev/full"), std::string::npos) << *failed;
}

TEST_F(MemoryRenderer, AShotIntoAMissingFolderIsAFailure) {
  const auto failed = platform::sdl::save_png(renderer_, kWidth, kHeight, "/nonexistent/shot.png");
  ASSERT_TRUE(failed);
  EXPECT_NE(failed->find("/nonexistent/shot.png"), std::string::npos) << *failed;
}

}  // namespace
