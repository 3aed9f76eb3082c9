#pragma once

#include <SDL.h>
#include <sys/types.h>

#include <optional>
#include <string>

namespace platform::sdl {

// The GL driver's name when `renderer` draws through a GL that rasterises on the processor
// (Mesa's llvmpipe or softpipe, SwiftShader, a system's generic fallback); empty otherwise.
// Such a GL costs several times the processor SDL's own software drawing does for the same
// picture, as every pixel goes through a general shader.
std::string software_gl_name(SDL_Renderer* renderer);

// What the machine's accelerated renderer turned out to be.
struct AcceleratedRenderer {
  bool made = false;        // one could be made
  std::string software_gl;  // its GL's name when that GL draws on the processor
  std::string error;        // why none could be made
};

// Finds out in a child process what the accelerated renderer would be, so that a GL driver that
// would not be used is never loaded here: once loaded it stays (Mesa's llvmpipe maps over 50 MiB
// for the whole run). Start it before SDL's video and before any other thread, as the child is a
// fork that starts SDL's video of its own; the answer is waited for when it is needed, so the
// child works while the program opens its window.
class GlProbe {
 public:
  static GlProbe start();
  GlProbe(GlProbe&& other) noexcept;
  GlProbe& operator=(GlProbe&&) = delete;
  GlProbe(const GlProbe&) = delete;
  ~GlProbe();

  // The child's answer; nullopt when it gave none (it could not start, died, or took longer than
  // a few seconds, when it is stopped).
  std::optional<AcceleratedRenderer> answer();

 private:
  GlProbe(pid_t child, int from_child) : child_(child), from_child_(from_child) {}
  enum class Reap { Aside, Stop };
  void reap(Reap how);
  pid_t child_ = -1;
  int from_child_ = -1;
  std::optional<AcceleratedRenderer> answer_;
  bool answered_ = false;
};

// The window's renderer: an accelerated one (with `extra_flags`, and vsync if asked), unless
// `probe` is given and says its GL draws on the processor or none can be made, else SDL's
// software renderer (with `extra_flags`). Where the probe gave no answer the accelerated renderer
// is tried here, as it would be without one. `fell_back` says why when the software one was
// taken; null when neither can be made (SDL_GetError says why). It needs SDL alone, so that a
// bare SDL program can choose alike.
SDL_Renderer* create_window_renderer(SDL_Window* window, bool vsync, Uint32 extra_flags,
                                     GlProbe* probe, std::string& fell_back);

}  // namespace platform::sdl
