#pragma once

#include <SDL.h>

#include <string>

namespace platform::sdl {

// The GL driver's name when `renderer` draws through a GL that rasterises on the processor
// (Mesa's llvmpipe or softpipe, SwiftShader, a system's generic fallback); empty otherwise.
// Such a GL costs several times the processor SDL's own software drawing does for the same
// picture, as every pixel goes through a general shader.
std::string software_gl_name(SDL_Renderer* renderer);

// The window's renderer: an accelerated one (with `extra_flags`, and vsync if asked), unless
// `avoid_software_gl` and its GL draws on the processor, else SDL's software renderer (with
// `extra_flags`). `fell_back` says why when the software one was taken; null when neither can be
// made (SDL_GetError says why). It needs SDL alone, so that a bare SDL program can choose alike.
SDL_Renderer* create_window_renderer(SDL_Window* window, bool vsync, Uint32 extra_flags,
                                     bool avoid_software_gl, std::string& fell_back);

}  // namespace platform::sdl
