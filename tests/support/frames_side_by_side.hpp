// The same world's frames painted two ways side by side, their pictures readied alike between
// frames as the window readies them, for tests that hold one way of painting to the other pixel
// for pixel.
#pragma once

#include <SDL.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/paint/graphics.hpp"
#include "app/scene_pictures.hpp"
#include "app/window_setup.hpp"
#include "platform/log.hpp"
#include "platform/sdl/letterbox.hpp"
#include "support/game_world.hpp"

namespace testing_support {

struct FramesSideBySide {
  // Paints one frame's list both ways.
  std::function<void(const engine::DrawList&)> paint;
  // The pixels that differ between the two once painted.
  std::function<int()> differing;

  // Graphics for both renderers over the game's pictures, the scene fitted to width x height.
  void start(GameWorld& game, SDL_Renderer* one, SDL_Renderer* other, platform::Log& log, int width,
             int height) {
    const auto paths = app::graphics_paths(app::data_roots(), log);
    const auto& sprites = game.world().sprites();
    first = std::make_unique<app::paint::Graphics>(one, sprites, paths, log);
    second = std::make_unique<app::paint::Graphics>(other, sprites, paths, log);
    ready = std::make_unique<app::ReadyPlan>(game.world());
    box = platform::sdl::fit_letterbox(width, height, app::kSceneWidth, app::kSceneHeight);
  }

  // Gone before the renderers they paint with.
  void stop() {
    first.reset();
    second.reset();
  }

  void frame(engine::World& world) {
    if (ready->update(world)) {
      first->want(ready->wanted());
      second->want(ready->wanted());
    }
    paint(world.draw());
    ++frames;
    const int wrong = differing();
    if (wrong != 0 && ++wrong_frames == 1) {
      first_wrong = "frame " + std::to_string(frames) + " in " + std::string(world.scene_name()) +
                    ": " + std::to_string(wrong) + " pixels";
    }
    first->prepare([] { return true; });
    second->prepare([] { return true; });
  }

  // A frame after every step, as the window paints.
  void frames_of(GameWorld& game, int steps) {
    for (int i = 0; i < steps; ++i) {
      game.step();
      frame(game.world());
    }
  }

  // The recorded day 20, its taps and steps, up to about `last` steps; the steps played.
  int recorded_day(GameWorld& game, int last) {
    std::ifstream script(std::string(TRAYRUSH_FIXTURES) + "/day20.script");
    if (!script) return 0;
    int steps = 0;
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
    return steps;
  }

  std::unique_ptr<app::paint::Graphics> first, second;
  std::unique_ptr<app::ReadyPlan> ready;
  platform::sdl::Letterbox box;
  int frames = 0, wrong_frames = 0;
  std::string first_wrong;
};

}  // namespace testing_support
