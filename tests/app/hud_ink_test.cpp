// Where the HUD's pictures really put their ink, painted as the window paints them: the numbers
// inside their plates and clear of the scene's foot, whatever the art and the font's origins say.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/paint/graphics.hpp"
#include "app/window_setup.hpp"
#include "restaurant/floor_day.hpp"
#include "support/offscreen_window.hpp"

namespace {

namespace sdl = platform::sdl;

struct Box {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;  // inclusive
  bool empty() const { return right < left; }
  double middle_y() const { return (top + bottom) / 2.0; }
};

class HudInk : public ::testing::Test, protected testing_support::OffscreenWindow {
 protected:
  void SetUp() override {
    const std::string failed = open(app::kSceneWidth, app::kSceneHeight);
    ASSERT_TRUE(failed.empty()) << failed;
  }

  // The pixels the list's pictures cover, painted alone over the frame's black.
  Box ink(const engine::DrawList& list, int from_x = 0, int to_x = app::kSceneWidth - 1) {
    // made for the world the day was opened in: a boot makes a new one
    if (!graphics) {
      graphics.emplace(renderer.get(), game.world().sprites(),
                       app::graphics_paths({TRAYRUSH_ASSET_DIR}, log), log);
    }
    graphics->paint_frame(list, whole);
    const std::vector<Uint32> pixels = read_pixels();
    Box box;
    for (int y = 0; y < app::kSceneHeight; ++y) {
      for (int x = from_x; x <= to_x; ++x) {
        if ((pixels[static_cast<size_t>(y * app::kSceneWidth + x)] & 0xFFFFFF) == 0) continue;
        box.left = std::min(box.left, x), box.right = std::max(box.right, x);
        box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
      }
    }
    return box;
  }

  // A label's number alone (the glyphs drawn inside the plate's width), and its plate alone in
  // the number's columns.
  std::pair<Box, Box> plate_and_number(const std::string& kind) {
    const engine::DrawList frame = game.world().draw();
    const auto& sprites = game.world().sprites();
    const engine::SpriteId plate_sprite = sprites.find(kind);
    engine::DrawList plate, number;
    double left = 0, right = 0;
    for (const auto& s : frame.sprites) {
      if (s.sprite != plate_sprite) continue;
      plate.sprites.push_back(s);
      left = s.x - sprites.info(s.sprite).origin_x;
      right = left + sprites.info(s.sprite).width;
    }
    for (const auto& t : frame.texts) {
      if (t.x >= left && t.x < right && t.y > 400) number.texts.push_back(t);
    }
    EXPECT_FALSE(plate.sprites.empty()) << kind;
    EXPECT_FALSE(number.texts.empty()) << kind;
    // the plate under the number, not the tag beside it
    const Box digits = ink(number);
    EXPECT_LT(digits.right, ink(plate).right) << kind;
    return {ink(plate, digits.left, digits.right), digits};
  }

  testing_support::GameWorld game;
  std::optional<app::paint::Graphics> graphics;
  const sdl::Letterbox whole =
      sdl::fit_letterbox(app::kSceneWidth, app::kSceneHeight, app::kSceneWidth, app::kSceneHeight);
};

TEST_F(HudInk, EachNumberSitsInTheMiddleOfItsPlateAboveTheScenesFoot) {
  testing_support::open_day(game, 20);
  game.g().score = 88888;  // the widest score a good day reaches, in the tallest digits
  game.step(40);           // the labels have slid in
  for (const std::string kind : {"label_score", "label_day", "label_goal"}) {
    SCOPED_TRACE(kind);
    const auto [plate, number] = plate_and_number(kind);
    ASSERT_FALSE(plate.empty());
    ASSERT_FALSE(number.empty());
    EXPECT_GT(number.top, plate.top);
    EXPECT_LT(number.bottom, plate.bottom);
    EXPECT_LT(number.bottom, app::kSceneHeight - 1);
    // in the middle, not resting on the plate's lower edge
    EXPECT_NEAR(number.middle_y(), plate.middle_y(), 1.5);
  }
}

}  // namespace
