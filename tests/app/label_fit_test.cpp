// The platform screens' lines in the longest language: each one lettered no wider than the room
// it is given, made smaller if need be but never below its floor.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/paint/label_cache.hpp"
#include "platform/headless/headless.hpp"
#include "platform/sdl/font_lookup.hpp"
#include "screens/options_screen.hpp"
#include "screens/platform_screens.hpp"
#include "support/game_world.hpp"
#include "support/offline_services.hpp"

namespace {

using testing_support::GameWorld;

// Letters labels with a software renderer on a plain surface, so no window is needed. The caches
// are optionals because they can only be built once SDL_ttf, the renderer and the font are there.
class LabelFit : public ::testing::Test {
 protected:
  void SetUp() override {
    TTF_Init();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 854, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    const auto font =
        platform::sdl::find_font({"Quicksand", "Bold", "Quicksand-Bold.ttf"}, {}, log_);
    ASSERT_TRUE(font);
    fonts_.emplace(*font, log_);
    labels_.emplace(renderer_, *fonts_);
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the labels were built on the fonts and the renderer,
    // and fonts must be closed before SDL_ttf shuts down. The null checks matter because TearDown
    // also runs after a failed SetUp.
    labels_.reset();
    fonts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    TTF_Quit();
  }

  // Every line of the screen open now that has a width stays within it, at x1 and x2.
  void expect_fits(const engine::World& world, const std::string& screen) {
    // A failed ASSERT leaves only this helper, so the calling test goes on to its next screen.
    ASSERT_TRUE(world.overlay()) << screen;
    int with_width = 0;
    for (const auto& label : world.overlay()->labels) {
      // A width of zero or less sets no limit, so there is nothing to measure.
      if (label.width <= 0) continue;
      ++with_width;
      for (const double scale : {1.0, 2.0}) {
        const auto* shown = labels_->get(label, scale);
        ASSERT_TRUE(shown) << label.text;
        // The room grows with the scale: a label given 200 may be 400 pixels wide at x2.
        EXPECT_LE(shown->width, label.width * scale)
            << screen << " at x" << scale << ": \"" << label.text << "\"";
      }
    }
    // Keeps the check from passing on a screen where no line had a width to test.
    EXPECT_GT(with_width, 0) << screen;
  }

  platform::headless::StreamLog log_{false};
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::optional<platform::sdl::FontCache> fonts_;
  std::optional<app::paint::LabelCache> labels_;
};

TEST_F(LabelFit, TheScreensLinesFitInThePseudoLocale) {
  GameWorld game;
  game.adjust_settings([](app::SessionSettings& s) {
    s.languages.catalogues = TRAYRUSH_LOCALE_DIR;
    s.languages.command_line = "en@long";
  });
  game.boot();
  game.step(700);
  const std::pair<const char*, std::function<void(engine::World&)>> screens[] = {
      {"options", screens::show_options},
      {"achievements", screens::show_achievements},
      {"leaderboards", screens::show_leaderboards},
      {"rating",
       [](engine::World& w) {
         // Wrapped in a lambda because the prompt takes its texts as well, while the table holds
         // functions of the world alone.
         screens::rating_prompt(w, "Thanks for playing the game! Why not rate me?", "Okay!",
                                "Not Today!", "");
       }},
  };
  for (const auto& [name, open] : screens) {
    open(game.world());
    expect_fits(game.world(), name);
    game.tap(1, 1);
    game.step();
  }
  // A server asked for that does not answer: each screen says so in a line of its own.
  auto* const own = game.world().platform().services;
  testing_support::OfflineServices offline(*own);
  game.world().platform().services = &offline;
  for (const auto& [name, open] : screens) {
    // The names are C strings, so they are compared as std::string; a bare comparison would look
    // at pointers.
    if (name != std::string("achievements") && name != std::string("leaderboards")) continue;
    open(game.world());
    expect_fits(game.world(), std::string(name) + " offline");
    game.tap(1, 1);
    game.step();
  }
  game.world().platform().services = own;
}

// Equal heights for the label without a width and the one with 200 to spare show that room alone
// does not resize a line; the long text in the same 200 must come out lower.
TEST_F(LabelFit, AShortLineKeepsItsSize) {
  const engine::LabelDraw plain{"OK", 0, 0, 24, 0xFFFFFF};
  const engine::LabelDraw roomy{"OK", 0, 0, 24, 0xFFFFFF, 200};
  EXPECT_EQ(labels_->get(plain, 1)->height, labels_->get(roomy, 1)->height);
  const engine::LabelDraw tight{"a line far too long for its room", 0, 0, 24, 0xFFFFFF, 200};
  EXPECT_LT(labels_->get(tight, 1)->height, labels_->get(plain, 1)->height);
}

}  // namespace
