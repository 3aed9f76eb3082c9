/*
 * Picks a window's renderer, accelerated first and SDL's software one otherwise. On request, an
 * accelerated renderer whose OpenGL itself runs on the processor is also turned down, judged by
 * the name its driver reports. The reason for falling back is left in fell_back for the caller to
 * log.
 */
#include "platform/sdl/software_gl.hpp"

#include <array>
#include <string_view>

namespace platform::sdl {

std::string software_gl_name(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 ||
      !std::string_view(info.name).starts_with("opengl")) {
    return "";
  }
  constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
  using GetString = const unsigned char* (*)(unsigned);
  // The renderer's context is the current one once the renderer is made.
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get_string ? get_string(kGlRenderer) : nullptr;
  // An empty result means that no software GL was recognised, which also covers a renderer that is
  // not OpenGL or gives no name.
  if (!name) return "";
  std::string text(reinterpret_cast<const char*>(name));
  constexpr std::array<std::string_view, 6> kSoftware = {
      "llvmpipe",    "softpipe",    "Software Rasterizer",
      "SwiftShader", "GDI Generic", "Apple Software Renderer"};
  for (const auto software : kSoftware) {
    // Matched as a substring, since drivers add details such as versions around the name.
    if (text.find(software) != std::string::npos) return text;
  }
  return "";
}

SDL_Renderer* create_window_renderer(SDL_Window* window, bool vsync, Uint32 extra_flags,
                                     bool avoid_software_gl, std::string& fell_back) {
  const Uint32 accelerated =
      SDL_RENDERER_ACCELERATED | extra_flags | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, accelerated)) {
    const std::string software_gl = avoid_software_gl ? software_gl_name(r) : "";
    if (software_gl.empty()) return r;
    // A window can have just one renderer, so this one must go before the software one is created.
    SDL_DestroyRenderer(r);
    fell_back = "the GL driver (" + software_gl + ") draws on the processor: drawing in software";
    // Otherwise SDL shows the software renderer's pixels through that same GL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  } else {
    fell_back = std::string("no accelerated drawing (") + SDL_GetError() + "): drawing in software";
  }
  // This can still return null, with fell_back already filled in.
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | extra_flags);
}

}  // namespace platform::sdl
