#pragma once

#include <SDL.h>

#include <string>

namespace platform::sdl {

// The GL driver's name when `renderer` draws through a GL that rasterises on the processor
// (Mesa's llvmpipe or softpipe, SwiftShader, a system's generic fallback); empty otherwise.
// Such a GL costs several times the processor SDL's own software drawing does for the same
// picture, as every pixel goes through a general shader.
std::string software_gl_name(SDL_Renderer* renderer);

}  // namespace platform::sdl
