#pragma once

#include <SDL.h>

#include <optional>

namespace app {

struct WindowPoint {
  double x = 0;
  double y = 0;
};

// The window point that a press taps, if the event is one. A touch also arrives as a mouse press
// and a mouse press as a touch; only one of each pair taps, so one press is one tap.
std::optional<WindowPoint> tapped_window_point(const SDL_Event& e, SDL_Window* window);

// Escape on a keyboard, the back key on a phone; a held key counts once.
bool is_back_key(const SDL_Event& e);

}  // namespace app
