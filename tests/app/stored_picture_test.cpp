// The software renderer gets each picture's visible part only, cut in pieces, and mirrored copies
// made once: what it paints must be what copying the whole picture, mirrored and turned, paints.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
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

// The parameter is the zoom, the whole number of output pixels per scene unit. Each case is
// painted once through Graphics and once through copy_whole, and the two read-backs are compared.
class StoredPictures : public ::testing::TestWithParam<int>,
                       protected testing_support::OffscreenWindow {
 protected:
  void SetUp() override {
    // The output is an exact multiple of the scene in both directions, matching the sizes given to
    // box below.
    const std::string failed = open(app::kSceneWidth * zoom, app::kSceneHeight * zoom);
    ASSERT_TRUE(failed.empty()) << failed;
    game.boot();
    paths = app::graphics_paths({TRAYRUSH_ASSET_DIR}, log);
    // This source is separate from the Graphics under test, so the reference pictures do not come
    // from anything Graphics has stored.
    source = std::make_unique<app::paint::PictureSource>(paths, log);
  }

  std::vector<Uint32> pixels() { return read_pixels(); }

  // The whole picture copied as it was made, mirrored and turned by the renderer itself.
  void copy_whole(const engine::SpriteDraw& d, bool blend) {
    const auto& info = game.world().sprites().info(d.sprite);
    auto made = source->pictures.make(info, d.frame, box.scale, 0);
    ASSERT_TRUE(made.surface);
    sdl::TexturePtr texture(SDL_CreateTextureFromSurface(renderer.get(), made.surface.get()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture.get(), blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    // A negative scale means mirrored: the sign becomes a flip flag and the size comes from the
    // absolute value.
    const bool flip_x = d.xscale < 0, flip_y = d.yscale < 0;
    const double sx = std::fabs(d.xscale) * box.scale, sy = std::fabs(d.yscale) * box.scale;
    // Mirroring moves the origin to the other side of the picture: with width 100, origin 30 and a
    // scale of 2, it lies (100 - 30) * 2 = 140 output pixels from the left edge instead of 60.
    const double ox = (flip_x ? info.width - info.origin_x : info.origin_x) * sx;
    const double oy = (flip_y ? info.height - info.origin_y : info.origin_y) * sy;
    const SDL_FRect to{static_cast<float>(box.to_output_x(d.x) - ox),
                       static_cast<float>(box.to_output_y(d.y) - oy),
                       static_cast<float>(info.width * sx), static_cast<float>(info.height * sy)};
    // Measured from the top left of the target rectangle, so the turn is about the sprite's
    // origin, the point that lands on the draw's x and y.
    const SDL_FPoint centre{static_cast<float>(ox), static_cast<float>(oy)};
    const int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
    if (d.angle == 0 && flip == 0) {
      SDL_RenderCopyF(renderer.get(), texture.get(), nullptr, &to);
    } else {
      // SDL turns clockwise for positive angles while the draw's angle runs the other way, hence
      // the minus: the clock hand's -83 becomes 83 degrees clockwise.
      SDL_RenderCopyExF(renderer.get(), texture.get(), nullptr, &to, -d.angle, &centre,
                        static_cast<SDL_RendererFlip>(flip));
    }
  }

  engine::SpriteDraw draw(const std::string& sprite, double x, double y, double xscale = 1,
                          double yscale = 1, double angle = 0) {
    // The last two values stay fixed because copy_whole does not read them; a case that varied
    // them would have no matching reference.
    return {game.world().sprites().find(sprite), 0, x, y, xscale, yscale, angle, 1, 0xFFFFFF};
  }

  // Must stay declared before box, whose initialiser uses it: members are initialised in
  // declaration order.
  const int zoom = GetParam();
  testing_support::GameWorld game;
  app::paint::GraphicsPaths paths;
  std::unique_ptr<app::paint::PictureSource> source;
  const sdl::Letterbox box = sdl::fit_letterbox(app::kSceneWidth * zoom, app::kSceneHeight* zoom,
                                                app::kSceneWidth, app::kSceneHeight);
};

TEST_P(StoredPictures, PaintWhatTheWholePictureWouldMirroredAndTurned) {
  struct Case {
    std::string name;
    engine::SpriteDraw sprite;
    size_t rounding = 0;  // pixels that may differ: a smaller picture turns to other pixels
  };
  const std::vector<Case> cases{
      {"a customer", draw("personaje1", 200, 300)},
      {"between pixels", draw("personaje1", 200.4, 300.7)},
      {"mirrored", draw("personaje1", 200.4, 300.7, -1)},
      {"upside down", draw("personaje1", 200, 300, 1, -1)},
      {"mirrored both ways", draw("personaje1", 200, 300, -1, -1)},
      {"half off the scene", draw("personaje1", 10, 20, -1)},
      {"the waitress", draw("camarera_parada", 430, 300)},
      {"the waitress mirrored", draw("camarera_parada", 430.5, 300.25, -1)},
      {"the waitress upside down", draw("camarera_parada", 430, 300, 1, -1)},
      {"a bubble", draw("bocadillo", 160, 60)},
      {"turned", draw("aguja_reloj", 44, 103, 1, 1, -83), 4},
      {"turned and mirrored", draw("personaje1", 300, 300, -1, 1, 30), 40},
  };
  const engine::SpriteDraw floor = draw("fondo_juego", 0, 0);
  // One Graphics serves all the cases, so a picture stored for an early case can be met again by
  // later ones, as personaje1 is, plain and then mirrored.
  app::paint::Graphics graphics(renderer.get(), game.world().sprites(), paths, log);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::DrawList list;
    list.sprites = {floor, c.sprite};
    graphics.paint_frame(list, box);
    const auto painted = pixels();
    // Wipes the painted frame, already read back above, so that the reference cannot borrow pixels
    // from it.
    SDL_RenderClear(renderer.get());
    // The floor is copied without blending, as the bottom layer; the sprite then blends over it.
    copy_whole(floor, false);
    copy_whole(c.sprite, true);
    const auto whole = pixels();
    size_t differ = 0;
    for (size_t i = 0; i < whole.size(); ++i) differ += painted[i] != whole[i];
    // Cases without a stated allowance must match exactly, as rounding defaults to 0; only the two
    // turned ones allow differences.
    EXPECT_LE(differ, c.rounding);
  }
}

// Runs the whole table at one and at two output pixels per scene unit, with the same allowances at
// both sizes.
INSTANTIATE_TEST_SUITE_P(PixelDensity, StoredPictures, ::testing::Values(1, 2));

}  // namespace
