// Painting only what changed since the frame before must leave the very pixels a whole repaint
// paints, frame after frame, on every kind of screen: two off-screen windows side by side, one
// painted whole every frame, the other only where the damage says.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/paint/frame_damage.hpp"
#include "app/paint/graphics.hpp"
#include "app/window_setup.hpp"
#include "support/frames_side_by_side.hpp"
#include "support/game_world.hpp"
#include "support/offscreen_window.hpp"

namespace {

namespace sdl = platform::sdl;
using app::paint::Painted;

// Copies the renderer's whole output, top row first, one 32-bit value a pixel; hence the row
// length of width * 4 bytes. The size is asked of the renderer each time, so it follows a resized
// window.
std::vector<Uint32> read_pixels(SDL_Renderer* renderer) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  std::vector<Uint32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
  return pixels;
}

// Counts the pixels that differ. Outputs of different sizes give -1, so that they can't pass for
// equal, which is 0.
int differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

// Holds the two windows and paints each frame of one world into both. A test calls start() once,
// lets frames run the game, and ends with expect_same_pixels().
class FrameDamage : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string failed = whole_screen.open(app::kSceneWidth, app::kSceneHeight);
    ASSERT_TRUE(failed.empty()) << failed;
    window.reset(
        SDL_CreateWindow("damage", 0, 0, app::kSceneWidth, app::kSceneHeight, SDL_WINDOW_HIDDEN));
    ASSERT_TRUE(window);
    // Uses the log of whole_screen, as both painters do.
    renderer = sdl::make_renderer(window.get(), {.software_only = true}, whole_screen.log);
    ASSERT_TRUE(renderer);
  }

  // Runs before the members are destroyed, so both renderers still exist when the frames stop.
  void TearDown() override { frames.stop(); }

  // Paints the world's frames both ways, as the window does, and counts those painted in part.
  void start(testing_support::GameWorld& game) {
    // Both painters get the same list and the same box, so a difference in pixels can only come
    // from how they paint. The box is read from frames at each call, which lets resize() change it
    // in the middle of a test.
    frames.paint = [this](const engine::DrawList& list) {
      whole().paint_frame(list, frames.box);
      const Painted painted = changes().paint_changes(list, frames.box);
      app::paint::present(renderer.get(), painted);
      // Counts each frame that was not painted whole, including one where nothing had to be
      // painted.
      if (!painted.whole) ++in_part;
    };
    frames.differing = [this] {
      return differing(read_pixels(whole_screen.renderer.get()), read_pixels(renderer.get()));
    };
    frames.start(game, whole_screen.renderer.get(), renderer.get(), whole_screen.log,
                 app::kSceneWidth, app::kSceneHeight);
  }

  // These two follow the order in which start() hands over the renderers: the whole screen first,
  // the damaged one second. Neither may be used before start().
  app::paint::Graphics& whole() { return *frames.first; }
  app::paint::Graphics& changes() { return *frames.second; }

  // Both windows take a new size, as a player drags the window's corner.
  void resize(int width, int height) {
    // Both windows must change together, or the comparison would meet two sizes. At 1000x600 the
    // scale is the smaller of 1000/854 and 600/480, about 1.17, which leaves bars above and below.
    SDL_SetWindowSize(whole_screen.window.get(), width, height);
    SDL_SetWindowSize(window.get(), width, height);
    SDL_PumpEvents();
    frames.box = sdl::fit_letterbox(width, height, app::kSceneWidth, app::kSceneHeight);
  }

  // Called last in a test. The least count is a floor well under the frames run, not an exact
  // figure.
  void expect_same_pixels(int least_in_part) {
    EXPECT_EQ(frames.wrong_frames, 0) << frames.first_wrong;
    // Else the test proves nothing about painting in part.
    EXPECT_GE(in_part, least_in_part) << "of " << frames.frames << " frames";
  }

  testing_support::OffscreenWindow whole_screen;
  // Declared before its renderer, so that it is destroyed after it.
  sdl::WindowPtr window;
  sdl::RendererPtr renderer;
  testing_support::FramesSideBySide frames;
  int in_part = 0;
};

TEST_F(FrameDamage, TheMenuPopsInAndBreathesAsPaintedWhole) {
  testing_support::GameWorld game;
  game.boot();
  start(game);
  frames.frame(game.world());
  frames.frames_of(game, 700);
  expect_same_pixels(400);
}

TEST_F(FrameDamage, APlatformScreenOverTheMenuAndBackAsPaintedWhole) {
  testing_support::GameWorld game;
  game.boot();
  start(game);
  // Steps the world without painting until the button exists. The bound ends the loop if it never
  // comes.
  for (int i = 0; i < 1000 && !game.exists("btn_achievements"); ++i) game.step();
  game.step(300);
  frames.frame(game.world());
  game.tap(*game.find("btn_achievements"));
  frames.frames_of(game, 90);
  // Without an overlay here, going back would test nothing.
  ASSERT_TRUE(game.world().overlay());
  game.world().press_back();
  frames.frames_of(game, 90);
  expect_same_pixels(100);
}

// The recorded day 20: customers walking in and seated, coins thrown, sparks, taps.
TEST_F(FrameDamage, APlayedDayAsPaintedWhole) {
  testing_support::GameWorld game(20);
  game.start_day(20);
  start(game);
  frames.frame(game.world());
  const int steps = frames.recorded_day(game, 2400);
  // With no steps played, the least count below would be 0 and the test would pass on nothing.
  ASSERT_GT(steps, 0);
  expect_same_pixels(steps / 2);
}

TEST_F(FrameDamage, APauseAndTheCurtainIntoTheDayAsPaintedWhole) {
  testing_support::GameWorld game;
  game.boot();
  start(game);
  for (int i = 0; i < 1000 && !game.exists("btn_play"); ++i) game.step();
  game.step(200);
  frames.frame(game.world());
  game.tap(*game.find("btn_play"));
  // Runs one frame at a time, so that every step of the curtain is painted and compared up to the
  // change of scene. If the scene never comes, the loop ends after 1500 frames and the check below
  // fails.
  for (int i = 0; i < 1500 && game.world().scene_name() != "room_game"; ++i)
    frames.frames_of(game, 1);
  ASSERT_EQ(game.world().scene_name(), "room_game");
  frames.frames_of(game, 400);
  game.tap(*game.find("btn_pausa"));
  frames.frames_of(game, 90);
  ASSERT_TRUE(game.exists("cartel_pausa"));
  // The middle of the 854x480 scene.
  game.tap(427, 240);
  frames.frames_of(game, 120);
  expect_same_pixels(300);
}

// A new size is painted whole, and painting in part goes on right at a scale of no whole number.
TEST_F(FrameDamage, AResizedWindowAsPaintedWhole) {
  testing_support::GameWorld game;
  game.boot();
  start(game);
  frames.frame(game.world());
  frames.frames_of(game, 300);
  resize(1000, 600);
  frames.frames_of(game, 200);
  // Twice the scene's size gives a scale of exactly 2, after the fractional one.
  resize(app::kSceneWidth * 2, app::kSceneHeight * 2);
  frames.frames_of(game, 120);
  expect_same_pixels(300);
}

// When the frame is painted whole, in part, or not at all.
TEST_F(FrameDamage, WhatPaintsTheFrameWhole) {
  testing_support::GameWorld game;
  game.boot();
  start(game);
  const auto& sprites = game.world().sprites();
  const engine::SpriteId button = sprites.find("btn_play");
  const engine::SpriteId background = sprites.find("fondo_menu");
  ASSERT_NE(button, engine::kNoSprite);
  ASSERT_NE(background, engine::kNoSprite);
  engine::DrawList rest;
  // Each entry is a sprite, its frame, then x and y; the background comes first, so the button is
  // painted over it.
  rest.sprites = {{background, 0, 0, 0}, {button, 0, 427, 320}};
  engine::DrawList moved = rest;
  moved.sprites[1].x += 3;
  engine::DrawList gone = rest;
  gone.sprites.pop_back();
  engine::DrawList covering = rest;  // a picture over most of the scene moves
  covering.sprites.push_back({background, 0, 0, 0, 0.9, 0.9});
  engine::DrawList covering_moved = covering;
  covering_moved.sprites.back().x += 40;
  // The scene is given here at half its size, so the box has a scale of 2, not that of frames.box.
  // What matters to the cases is that the scale differs, so the pictures must be made anew.
  const auto half = sdl::fit_letterbox(app::kSceneWidth, app::kSceneHeight, app::kSceneWidth / 2,
                                       app::kSceneHeight / 2);
  enum class Paint { whole, part, none };
  const auto paint = [&](const engine::DrawList& list, const sdl::Letterbox& at) {
    // Wanting and preparing before each paint stands for the idle time between two frames; the
    // callback's true says that there is always time left.
    changes().want({{background, 0}, {button, 0}});
    changes().prepare([] { return true; });
    const Painted painted = changes().paint_changes(list, at);
    return painted.whole ? Paint::whole : painted.nothing() ? Paint::none : Paint::part;
  };
  struct Case {
    const char* what;
    std::function<Paint()> frame;
    Paint expected;
  };
  // The cases share one painter and run in this order: each expectation depends on the frame left
  // by the case before, so they can't be moved or run alone.
  const std::vector<Case> cases{
      {"the first frame", [&] { return paint(rest, frames.box); }, Paint::whole},
      {"the same list", [&] { return paint(rest, frames.box); }, Paint::none},
      // Kept as painted once it stays, which paints that frame whole.
      {"the background stays", [&] { return paint(moved, frames.box); }, Paint::whole},
      {"a picture moved", [&] { return paint(rest, frames.box); }, Paint::part},
      {"a picture gone", [&] { return paint(gone, frames.box); }, Paint::part},
      {"a new box", [&] { return paint(gone, half); }, Paint::whole},
      {"the same list in it, while its pictures are made for it",
       [&] {
         Paint last = Paint::whole;
         // Paints until a frame is no longer whole, as the pictures for the new scale get ready.
         // If 30 tries don't suffice, the last result is still whole and the case fails.
         for (int i = 0; i < 30 && last == Paint::whole; ++i) last = paint(gone, half);
         return last;
       },
       Paint::none},
      {"back to the box", [&] { return paint(rest, frames.box); }, Paint::whole},
      {"the window uncovered",
       [&] {
         changes().forget_shown();
         return paint(rest, frames.box);
       },
       Paint::whole},
      {"a whole paint by another caller",
       [&] {
         // This paints around paint_changes, so the next frame can't be worked out from the list
         // that paint_changes saw last.
         changes().paint_frame(rest, frames.box);
         return paint(rest, frames.box);
       },
       Paint::whole},
      {"a large picture appears", [&] { return paint(covering, frames.box); }, Paint::whole},
      {"and moves", [&] { return paint(covering_moved, frames.box); }, Paint::whole},
  };
  for (const Case& c : cases) EXPECT_EQ(c.frame(), c.expected) << c.what;
}

// The damage itself, on small lists of the game's own pictures.
class DamageRects : public ::testing::Test {
 protected:
  // The output has the scene's own size, so the scale is 1 without bars, and the tests can compare
  // scene points with output rects directly.
  void SetUp() override {
    game.boot();
    box = sdl::fit_letterbox(app::kSceneWidth, app::kSceneHeight, app::kSceneWidth,
                             app::kSceneHeight);
    button = game.world().sprites().find("btn_play");
    ASSERT_NE(button, engine::kNoSprite);
  }

  std::vector<SDL_Rect> damage(const engine::DrawList& shown, const engine::DrawList& now) {
    return app::paint::frame_damage(shown, now, box, game.world().sprites());
  }

  // SDL counts a rect's left and top edges as inside, its right and bottom edges as outside.
  static bool covers(const std::vector<SDL_Rect>& rects, int x, int y) {
    const SDL_Point p{x, y};
    for (const auto& r : rects) {
      if (SDL_PointInRect(&p, &r)) return true;
    }
    return false;
  }

  testing_support::GameWorld game;
  sdl::Letterbox box;
  engine::SpriteId button = engine::kNoSprite;
};

TEST_F(DamageRects, TheSameListDamagesNothing) {
  engine::DrawList list;
  list.sprites = {{button, 0, 200, 200}, {button, 0, 400, 300}};
  // A particle is in the list too, so equal particles must also count as unchanged.
  list.particles = {{300, 300, 4}};
  EXPECT_TRUE(damage(list, list).empty());
}

TEST_F(DamageRects, AMovedPictureDamagesWhereItWasAndWhereItIs) {
  engine::DrawList shown, now;
  shown.sprites = {{button, 0, 200, 200}, {button, 0, 600, 300}};
  now.sprites = {{button, 0, 200, 200}, {button, 0, 620, 300}};
  const auto rects = damage(shown, now);
  EXPECT_TRUE(covers(rects, 600, 300));
  EXPECT_TRUE(covers(rects, 620, 300));
  // The button that stayed lies far from the moved one, so damage there would mean painting too
  // much.
  EXPECT_FALSE(covers(rects, 200, 200));
}

TEST_F(DamageRects, TwoPicturesChangingPlacesInTheOrderDamageTheirPlaces) {
  engine::DrawList shown, now;
  // The two overlap, and the later one covers the earlier, so changing the order alone changes
  // pixels. The point checked, 410,245, lies halfway between their positions.
  const engine::SpriteDraw a{button, 0, 400, 240}, b{button, 0, 420, 250};
  shown.sprites = {a, b};
  now.sprites = {b, a};
  EXPECT_TRUE(covers(damage(shown, now), 410, 245));
}

TEST_F(DamageRects, AScaledPictureTheDamageCutsThroughIsDamagedWhole) {
  engine::DrawList shown, now;
  // The scaled picture is the same in both lists; only the plain button over it moves, by 4
  // pixels.
  const engine::SpriteDraw scaled{button, 0, 400, 240, 1.1, 1.1};
  shown.sprites = {scaled, {button, 0, 400, 240}};
  now.sprites = {scaled, {button, 0, 404, 240}};
  const auto& info = game.world().sprites().info(button);
  const auto rects = damage(shown, now);
  // The scaled one's far corner, well away from the moved one.
  const int left = static_cast<int>(400 - info.origin_x * 1.1) + 1;
  // The origin's distance grows with the scale, and the added 1 steps inside the edge. An origin
  // 50 pixels down would give 240 - 55 + 1 = 186.
  const int top = static_cast<int>(240 - info.origin_y * 1.1) + 1;
  EXPECT_TRUE(covers(rects, left, top));
}

TEST_F(DamageRects, MergedRectsCoverEveryOneAndStayFew) {
  std::vector<SDL_Rect> rects;
  // The remainders scatter the rects over the scene: number 9 lands at 873 % 800 = 73 and 477 %
  // 440 = 37.
  for (int i = 0; i < 40; ++i) rects.push_back({(i * 97) % 800, (i * 53) % 440, 12, 12});
  const auto merged = app::paint::merge_rects(rects, 6);
  EXPECT_LE(merged.size(), 6U);
  for (const auto& r : rects) {
    bool inside = false;
    for (const auto& m : merged) {
      SDL_Rect both;
      // A rect counts as covered only if one merged rect holds all of it: their intersection must
      // then be the rect itself. Being covered by two together is not enough.
      inside = inside || (SDL_IntersectRect(&r, &m, &both) && SDL_RectEquals(&both, &r));
    }
    EXPECT_TRUE(inside) << r.x << "," << r.y;
  }
  // Overlapping ones become one.
  EXPECT_EQ(app::paint::merge_rects({{0, 0, 100, 100}, {20, 20, 100, 100}}, 6).size(), 1U);
}

}  // namespace
