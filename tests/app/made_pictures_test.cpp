// The launch makes the first frame's pictures before the renderer exists; the window then only
// uploads them. What it paints must be the very picture it would have made itself.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/paint/graphics.hpp"
#include "app/window_setup.hpp"
#include "platform/headless/headless.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "support/game_world.hpp"
#include "support/offscreen_window.hpp"

namespace {

namespace sdl = platform::sdl;

class MadePictures : public ::testing::Test, protected testing_support::OffscreenWindow {
 protected:
  void SetUp() override {
    const std::string failed = open(app::kSceneWidth, app::kSceneHeight);
    ASSERT_TRUE(failed.empty()) << failed;
    game.boot();
    paths = app::graphics_paths({TRAYRUSH_ASSET_DIR}, log);
  }

  // The frame's pixels, top row first.
  std::vector<Uint32> paint(app::paint::Graphics& graphics, const engine::DrawList& list) {
    graphics.paint_frame(list, whole);
    return read_pixels();
  }

  testing_support::GameWorld game;
  app::paint::GraphicsPaths paths;
  const sdl::Letterbox whole =
      sdl::fit_letterbox(app::kSceneWidth, app::kSceneHeight, app::kSceneWidth, app::kSceneHeight);
};

TEST_F(MadePictures, TheFirstFrameOnlyUploadsThemAndShowsTheSamePixels) {
  const engine::DrawList list = game.world().draw();
  ASSERT_FALSE(list.sprites.empty());
  const auto& sprites = game.world().sprites();

  app::paint::Graphics in_frame(renderer.get(), sprites, paths, log);
  const auto expected = paint(in_frame, list);
  EXPECT_GT(in_frame.made_in_frames(), 0);

  auto source = std::make_unique<app::paint::PictureSource>(paths, log);
  auto made = app::paint::make_pictures(list, sprites, whole.scale, *source);
  EXPECT_FALSE(made.empty());
  app::paint::Graphics ahead(renderer.get(), sprites, std::move(source), std::move(made));
  EXPECT_EQ(paint(ahead, list), expected);
  EXPECT_EQ(ahead.made_in_frames(), 0);
}

TEST_F(MadePictures, MadeAtAnotherScaleTheyAreMadeAgainForTheFrame) {
  const engine::DrawList list = game.world().draw();
  const auto& sprites = game.world().sprites();
  app::paint::Graphics in_frame(renderer.get(), sprites, paths, log);
  const auto expected = paint(in_frame, list);

  // As when the window turned out to have more pixels than its size said.
  auto source = std::make_unique<app::paint::PictureSource>(paths, log);
  auto made = app::paint::make_pictures(list, sprites, 2 * whole.scale, *source);
  app::paint::Graphics ahead(renderer.get(), sprites, std::move(source), std::move(made));
  EXPECT_EQ(paint(ahead, list), expected);
  EXPECT_GT(ahead.made_in_frames(), 0);
}

// The window paints a screen at rest only when something asks for it. Pictures redone for a new
// window size between frames are such a thing: else a pause shows the old size's pictures,
// stretched, until something moves.
TEST_F(MadePictures, PicturesRedoneForTheWindowSizeArePaintedAgainAtRest) {
  const engine::DrawList list = game.world().draw();
  const auto& sprites = game.world().sprites();
  app::paint::Graphics graphics(renderer.get(), sprites, paths, log);
  std::vector<app::paint::WantedPicture> wanted;  // what the list shows, not every picture
  for (const engine::SpriteDraw& s : list.sprites) wanted.push_back({s.sprite, s.frame});
  graphics.want(wanted);
  const auto expected = paint(graphics, list);

  // As the window's own loop does, with all the time in the world between frames.
  std::vector<Uint32> shown;
  sdl::Letterbox shown_box{};
  const auto frames = [&](const sdl::Letterbox& box, int count) {
    for (int i = 0; i < count; ++i) {
      if (box != shown_box || graphics.repaint_needed()) {
        graphics.paint_frame(list, box);
        shown.assign(static_cast<size_t>(app::kSceneWidth) * app::kSceneHeight, 0);
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shown.data(),
                             app::kSceneWidth * 4);
        shown_box = box;
      }
      graphics.prepare([] { return true; });
    }
  };
  frames(whole, 10);
  ASSERT_EQ(shown, expected);
  frames(sdl::fit_letterbox(700, 600, app::kSceneWidth, app::kSceneHeight), 30);
  frames(whole, 30);
  EXPECT_EQ(shown, expected);
}

}  // namespace
