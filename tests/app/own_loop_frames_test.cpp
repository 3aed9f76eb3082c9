// The game's frames painted with its own pixel loops must be the frames SDL's software blits
// paint: two painters side by side, one into the window's surface (where the loops stand in for
// the renderer), the other into a picture of the renderer's own (where they cannot, so SDL paints
// everything), compared frame after frame on the menu and a played day, at 1x and 2x.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/paint/graphics.hpp"
#include "app/paint/pixel_target.hpp"
#include "app/scene_pictures.hpp"
#include "app/window_setup.hpp"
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

  void TearDown() override {
    loops.reset();
    blits.reset();
  }

  void start(testing_support::GameWorld& game) {
    const auto paths = app::graphics_paths(app::data_roots(), own.log);
    const auto& sprites = game.world().sprites();
    loops = std::make_unique<app::paint::Graphics>(own.renderer.get(), sprites, paths, own.log);
    blits = std::make_unique<app::paint::Graphics>(renderer.get(), sprites, paths, own.log);
    ready = std::make_unique<app::ReadyPlan>(game.world());
    box = sdl::fit_letterbox(app::kSceneWidth * zoom, app::kSceneHeight * zoom, app::kSceneWidth,
                             app::kSceneHeight);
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

  void frame(engine::World& world) {
    if (ready->update(world)) {
      loops->want(ready->wanted());
      blits->want(ready->wanted());
    }
    const engine::DrawList list = world.draw();
    loops->paint_frame(list, box);
    blits->paint_frame(list, box);
    ++frames;
    const auto a = colours(own.renderer.get()), b = colours(renderer.get());
    int wrong = 0;
    for (size_t i = 0; i < a.size(); ++i) wrong += a[i] != b[i];
    if (wrong != 0 && ++wrong_frames == 1) {
      first_wrong = "frame " + std::to_string(frames) + " in " + std::string(world.scene_name()) +
                    ": " + std::to_string(wrong) + " pixels";
    }
    loops->prepare([] { return true; });
    blits->prepare([] { return true; });
  }

  void frames_of(testing_support::GameWorld& game, int steps) {
    for (int i = 0; i < steps; ++i) {
      game.step();
      frame(game.world());
    }
  }

  const int zoom = GetParam();
  testing_support::OffscreenWindow own;
  sdl::WindowPtr window;
  sdl::RendererPtr renderer;
  sdl::TexturePtr picture;
  std::unique_ptr<app::paint::Graphics> loops, blits;
  std::unique_ptr<app::ReadyPlan> ready;
  sdl::Letterbox box;
  int frames = 0, wrong_frames = 0;
  std::string first_wrong;
};

// The pop-ins, then the breathing title: scaled and see-through copies.
TEST_P(OwnLoopFrames, TheMenuAsSDLPaintsIt) {
  testing_support::GameWorld game;
  game.boot();
  start(game);
  frames_of(game, 600 / zoom);
  EXPECT_EQ(wrong_frames, 0) << first_wrong;
}

// The recorded day 20: pieces of every picture, tinted and faded ones, sparks, the score.
TEST_P(OwnLoopFrames, APlayedDayAsSDLPaintsIt) {
  testing_support::GameWorld game(20);
  game.start_day(20);
  start(game);
  std::ifstream script(std::string(TRAYRUSH_FIXTURES) + "/day20.script");
  ASSERT_TRUE(script);
  int steps = 0;
  // Fewer at 2x, where each frame costs four times as much, but past the first taps' sparks.
  const int last = zoom == 1 ? 900 : 560;
  for (std::string line; steps < last && std::getline(script, line);) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "step") {
      int n = 0;
      words >> n;
      frames_of(game, n);
      steps += n;
    } else if (word == "tap") {
      double x = 0, y = 0;
      words >> x >> y;
      game.tap(x, y);
    }
  }
  EXPECT_EQ(wrong_frames, 0) << first_wrong;
}

INSTANTIATE_TEST_SUITE_P(PixelDensity, OwnLoopFrames, ::testing::Values(1, 2));

}  // namespace
