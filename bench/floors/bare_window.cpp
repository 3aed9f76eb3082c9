// The floor for the window's launch, CPU and memory figures: the least an SDL program can do with
// the game's window. It opens the same window with the same renderer choice and presents a cleared
// frame at the same pace as the game's loop, until it is asked to quit. It links SDL and, of the
// game, only the rule that chooses the renderer, so that both draw with the same one.
//   trayrush_bare_window            the game's renderer choice
//   trayrush_bare_window --no-gl    SDL's software renderer, with no GL loaded or asked about: the
//                                   memory floor, which must not carry what the choice costs
#include <SDL.h>

#include <cstdio>
#include <optional>
#include <string>

#include "platform/sdl/software_gl.hpp"

namespace {

// The game's window: its scene size, resizable, at the display's pixel density.
constexpr int kWidth = 854;
constexpr int kHeight = 480;
constexpr int kFallbackRate = 60;

// The game's window choice: accelerated with vsync, unless its GL draws on the processor.
SDL_Renderer* make_renderer(SDL_Window* window, platform::sdl::GlProbe* probe) {
  if (!probe) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  std::string fell_back;
  SDL_Renderer* r = platform::sdl::create_window_renderer(window, true, 0, probe, fell_back);
  if (!fell_back.empty()) std::fprintf(stderr, "bare window: %s\n", fell_back.c_str());
  return r;
}

int refresh_rate(SDL_Window* window) {
  SDL_DisplayMode mode;
  if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0) {
    return mode.refresh_rate;
  }
  return kFallbackRate;
}

}  // namespace

int main(int argc, char** argv) {
  const bool no_gl = argc > 1 && std::string(argv[1]) == "--no-gl";
  // As the game does, before SDL starts.
  std::optional<platform::sdl::GlProbe> probe;
  if (!no_gl) probe.emplace(platform::sdl::GlProbe::start());
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("Tray Rush", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? make_renderer(window, probe ? &*probe : nullptr) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  for (bool open = true; open;) {
    const Uint64 start = SDL_GetPerformanceCounter();
    for (SDL_Event e; SDL_PollEvent(&e);) {
      if (e.type == SDL_QUIT) open = false;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // Held to the display's pace where vsync is missing, as the game's loop is.
    const Uint64 frame = frequency / static_cast<Uint64>(refresh_rate(window));
    const Uint64 spent = SDL_GetPerformanceCounter() - start;
    if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000 / frequency));
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
