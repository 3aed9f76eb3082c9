#pragma once

#include <SDL.h>

#include <optional>

#include "platform/sdl/letterbox.hpp"

namespace app {

struct WindowPoint {
  double x = 0;
  double y = 0;
};

// The window point that a press taps, if the event is one. A touch also arrives as a mouse press
// and a mouse press as a touch; only one of each pair taps, so one press is one tap.
std::optional<WindowPoint> tapped_window_point(const SDL_Event& e, SDL_Window* window);

// The scene fitted into the renderer's output, with bars where the shapes differ.
platform::sdl::Letterbox scene_letterbox(SDL_Renderer* renderer);

// The scene point that a press taps: window points become output pixels (more of them on a
// hi-DPI screen or at a high pixel ratio), then scene points; none on the bars.
std::optional<platform::sdl::ScenePoint> tapped_scene_point(const SDL_Event& e, SDL_Window* window,
                                                            SDL_Renderer* renderer);

// Escape on a keyboard, the back key on a phone; a held key counts once.
bool is_back_key(const SDL_Event& e);

}  // namespace app
