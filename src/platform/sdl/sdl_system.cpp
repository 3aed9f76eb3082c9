#include "platform/sdl/sdl_system.hpp"

#include <SDL_image.h>

#include "platform/sdl/software_gl.hpp"

namespace platform::sdl {

namespace {
// False when SDL fell back to a driver that shows nothing, unless that driver was asked for.
bool on_a_screen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return asked && std::string(asked).find(name) != std::string::npos;
}
}  // namespace

std::unique_ptr<VideoSystem> VideoSystem::start(std::string& error, bool need_screen) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (need_screen && !on_a_screen()) {
    error = "only SDL's off-screen video could start (is DISPLAY or WAYLAND_DISPLAY set?)";
    SDL_Quit();
    return nullptr;
  }
  if (TTF_Init() != 0) {
    error = std::string("cannot start the font library: ") + TTF_GetError();
    SDL_Quit();
    return nullptr;
  }
  // PNG for screenshots; the SVG reader needs no start-up.
  IMG_Init(IMG_INIT_PNG);
  return std::unique_ptr<VideoSystem>(new VideoSystem());
}

VideoSystem::~VideoSystem() {
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

RendererPtr make_renderer(SDL_Window* window, const RendererChoice& choice, Log& log) {
  const Uint32 extra = choice.target_textures ? SDL_RENDERER_TARGETTEXTURE : 0;
  RendererPtr r;
  if (choice.software_only) {
    // Otherwise SDL may start OpenGL just to show the software renderer's pixels, which is
    // slow to start and, on some drivers, never gives its memory back.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    r.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | extra));
  } else {
    std::string fell_back;
    r.reset(create_window_renderer(window, choice.vsync, extra, choice.gl_probe, fell_back));
    if (!fell_back.empty()) log.line(fell_back);
  }
  if (!r) log.line(std::string("cannot draw in this window: ") + SDL_GetError());
  return r;
}

}  // namespace platform::sdl
