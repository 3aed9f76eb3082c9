// A hidden window on SDL's off-screen driver, drawn by SDL's software renderer: real frames with
// the same pixels on every machine, and no display needed.
#pragma once

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sdl/sdl_system.hpp"

namespace testing_support {

struct OffscreenWindow {
  // Empty once the window draws, else why it cannot.
  std::string open(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    video = platform::sdl::VideoSystem::start(error);
    if (!video) return "no video: " + error;
    window.reset(SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_HIDDEN));
    if (!window) return std::string("no window: ") + SDL_GetError();
    renderer = platform::sdl::make_renderer(window.get(), {.software_only = true}, log);
    if (!renderer) return "no renderer";
    return {};
  }

  // What the renderer holds now, top row first.
  std::vector<Uint32> read_pixels() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    std::vector<Uint32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                         width * 4);
    return pixels;
  }

  // Gone in this order: the renderer, the window, then the video system.
  std::unique_ptr<platform::sdl::VideoSystem> video;
  platform::headless::StreamLog log{false};
  platform::sdl::WindowPtr window;
  platform::sdl::RendererPtr renderer;
};

}  // namespace testing_support
