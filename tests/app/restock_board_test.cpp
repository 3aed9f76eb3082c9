// The restock board holds every item's card: each card's bottom corners stand on the board's
// paper, the last row's lower pair too.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/paint/graphics.hpp"
#include "app/window_setup.hpp"
#include "shop/items.hpp"
#include "support/game_world.hpp"
#include "support/offscreen_window.hpp"

namespace {

namespace sdl = platform::sdl;

class RestockBoard : public ::testing::Test, protected testing_support::OffscreenWindow {
 protected:
  void SetUp() override {
    const std::string failed = open(app::kSceneWidth, app::kSceneHeight);
    ASSERT_TRUE(failed.empty()) << failed;
    game.boot();
    paths = app::graphics_paths({TRAYRUSH_ASSET_DIR}, log);
  }

  testing_support::GameWorld game;
  app::paint::GraphicsPaths paths;
};

TEST_F(RestockBoard, EveryCardStandsOnThePaper) {
  const auto& sprites = game.world().sprites();
  engine::DrawList list;
  list.sprites.push_back({sprites.find("cartel_comprar"), 0, 427, 240, 1, 1, 0, 1, 0xFFFFFF});
  app::paint::Graphics graphics(renderer.get(), sprites, paths, log);
  graphics.paint_frame(list, sdl::fit_letterbox(app::kSceneWidth, app::kSceneHeight,
                                                app::kSceneWidth, app::kSceneHeight));
  const std::vector<Uint32> pixels = read_pixels();
  // The paper is near white; the board's wood and what lies outside it are not.
  const auto paper_at = [&](double x, double y) {
    const Uint32 p = pixels[static_cast<size_t>(y) * app::kSceneWidth + static_cast<size_t>(x)];
    return ((p >> 16) & 0xFF) > 220 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 170;
  };
  // An item's card reaches 72 px either side of it and 49 below.
  constexpr double kHalfWidth = 72, kBelow = 49, kMargin = 4;
  for (int dish = 1; dish <= shop::kRestockDishes; ++dish) {
    const shop::ItemRow& row = shop::item_row(dish);
    for (const double dx : {-kHalfWidth - kMargin, kHalfWidth + kMargin}) {
      EXPECT_TRUE(paper_at(row.x + dx, row.y + kBelow + kMargin))
          << "dish " << dish << " at " << row.x + dx << ", " << row.y + kBelow + kMargin;
    }
  }
}

}  // namespace
