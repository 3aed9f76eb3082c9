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
  if (!name) return "";
  std::string text(reinterpret_cast<const char*>(name));
  constexpr std::array<std::string_view, 6> kSoftware = {
      "llvmpipe",    "softpipe",    "Software Rasterizer",
      "SwiftShader", "GDI Generic", "Apple Software Renderer"};
  for (const auto software : kSoftware) {
    if (text.find(software) != std::string::npos) return text;
  }
  return "";
}

}  // namespace platform::sdl
