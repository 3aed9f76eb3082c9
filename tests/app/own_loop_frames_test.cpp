// The game's frames painted with its own pixel loops must be the frames SDL's software blits
// paint: two painters side by side, one into the window's surface (where the loops stand in for
// the renderer), the other into a picture of the renderer's own (where they cannot, so SDL paints
// everything), compared frame after frame on the menu and a played day, at 1x and 2x.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/paint/pixel_target.hpp"
#include "app/window_setup.hpp"
#include "support/frames_side_by_side.hpp"
#include "support/game_world.hpp"
#include "support/offscreen_window.hpp"

namespace {

namespace sdl = platform::sdl;

class OwnLoopFrames : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    const std::string failed = own.open(app::kSceneWidth * zoom, app::kSceneHeight * zoom);
    ASSERT_TRUE(failed.empty()) << failed;
    ASSERT_TRUE(app::paint::pixel_target(own.renderer.get())) << "the loops would not paint";
    window.reset(SDL_CreateWindow("sdl", 0, 0, app::kSceneWidth * zoom, app::kSceneHeight * zoom,
                                  SDL_WINDOW_HIDDEN));
    ASSERT_TRUE(window);
    renderer =
        sdl::make_renderer(window.get(), {.software_only = true, .target_textures = true}, own.log);
    ASSERT_TRUE(renderer);
    picture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_TARGET, app::kSceneWidth * zoom,
                                    app::kSceneHeight * zoom));
    ASSERT_TRUE(picture);
    SDL_SetRenderTarget(renderer.get(), picture.get());
    ASSERT_FALSE(app::paint::pixel_target(renderer.get())) << "the loops would paint both";
  }

  void TearDown() override { frames.stop(); }

  void start(testing_support::GameWorld& game) {
    frames.paint = [this](const engine::DrawList& list) {
      frames.first->paint_frame(list, frames.box);
      frames.second->paint_frame(list, frames.box);
    };
    frames.differing = [this] {
      const auto a = colours(own.renderer.get()), b = colours(renderer.get());
      int wrong = 0;
      for (size_t i = 0; i < a.size(); ++i) wrong += a[i] != b[i];
      return wrong;
    };
    frames.start(game, own.renderer.get(), renderer.get(), own.log, app::kSceneWidth * zoom,
                 app::kSceneHeight * zoom);
  }

  // Colours only: the renderer's picture keeps an alpha that the window's surface has not.
  static std::vector<Uint32> colours(SDL_Renderer* renderer) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    std::vector<Uint32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
    for (Uint32& p : pixels) p &= 0xFFFFFF;
    return pixels;
  }

  const int zoom = GetParam();
  testing_support::OffscreenWindow own;
  sdl::WindowPtr window;
  sdl::RendererPtr renderer;
  sdl::TexturePtr picture;
  testing_support::FramesSideBySide frames;
};

// The pop-ins, then the breathing title: scaled and see-through copies.
TEST_P(OwnLoopFrames, TheMenuAsSDLPaintsIt) {
  testing_support::GameWorld game;
  game.boot();
  start(game);
  frames.frames_of(game, 600 / zoom);
  EXPECT_EQ(frames.wrong_frames, 0) << frames.first_wrong;
}

// The recorded day 20: pieces of every picture, tinted and faded ones, sparks, the score.
TEST_P(OwnLoopFrames, APlayedDayAsSDLPaintsIt) {
  testing_support::GameWorld game(20);
  game.start_day(20);
  start(game);
  // Fewer at 2x, where each frame costs four times as much, but past the first taps' sparks.
  ASSERT_GT(frames.recorded_day(game, zoom == 1 ? 900 : 560), 0);
  EXPECT_EQ(frames.wrong_frames, 0) << frames.first_wrong;
}

INSTANTIATE_TEST_SUITE_P(PixelDensity, OwnLoopFrames, ::testing::Values(1, 2));

}  // namespace
