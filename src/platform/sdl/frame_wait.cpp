#include "platform/sdl/frame_wait.hpp"

#include <string_view>

namespace platform::sdl {

FrameWait::FrameWait(SDL_Renderer* renderer) {
  const char* driver = SDL_GetCurrentVideoDriver();
  SDL_RendererInfo info;
  if (!driver || std::string_view(driver) != "offscreen" || !renderer ||
      SDL_GetRendererInfo(renderer, &info) != 0 ||
      !std::string_view(info.name).starts_with("opengl")) {
    return;
  }
  // The renderer's context is the current one once it has presented.
  finish_ = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
}

}  // namespace platform::sdl
