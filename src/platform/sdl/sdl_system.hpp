#pragma once

#include <memory>
#include <string>

#include "platform/log.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sdl/software_gl.hpp"

namespace platform::sdl {

// SDL's video and events, with the picture and font libraries, for as long as it lives. Sound
// is started apart (open_audio), so that a machine without one still shows the game.
class VideoSystem {
 public:
  // Null, with `error` saying why, when video cannot start at all. Without a display SDL may
  // still start on its off-screen driver: enough for pictures in files, not for a player; a front
  // end that needs a screen says so with `need_screen`.
  static std::unique_ptr<VideoSystem> start(std::string& error, bool need_screen = false);
  ~VideoSystem();
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;

 private:
  VideoSystem() = default;
};

struct RendererChoice {
  bool vsync = false;          // present waits for the display's refresh
  bool software_only = false;  // the same pixels on every machine
  bool target_textures = false;
  // When given, the software renderer rather than a GL that draws on the processor too, only
  // slower, as the probe finds (create_window_renderer).
  GlProbe* gl_probe = nullptr;
};

// An accelerated renderer if the machine has one and it is wanted, else the software one.
// Null, with the reason logged, when neither can be made.
RendererPtr make_renderer(SDL_Window* window, const RendererChoice& choice, Log& log);

}  // namespace platform::sdl
