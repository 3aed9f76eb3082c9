#include "app/press_event.hpp"

namespace app {

std::optional<WindowPoint> tapped_window_point(const SDL_Event& e, SDL_Window* window) {
  if (e.type == SDL_MOUSEBUTTONDOWN) {
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return {};
    return WindowPoint{static_cast<double>(e.button.x), static_cast<double>(e.button.y)};
  }
  if (e.type == SDL_FINGERDOWN) {
    if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return {};
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return WindowPoint{e.tfinger.x * w, e.tfinger.y * h};
  }
  return {};
}

bool is_back_key(const SDL_Event& e) {
  return e.type == SDL_KEYDOWN && !e.key.repeat &&
         (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
          e.key.keysym.scancode == SDL_SCANCODE_AC_BACK);
}

}  // namespace app
