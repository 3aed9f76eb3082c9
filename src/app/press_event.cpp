/*
 * Turns SDL press events into taps, first in window points and then in scene points, and
 * recognises the back keys. tapped_scene_point() builds on the other two conversions, reading the
 * window and output sizes anew at each press so that a resize needs no bookkeeping.
 */
#include "app/press_event.hpp"

#include "app/window_setup.hpp"

namespace app {

std::optional<WindowPoint> tapped_window_point(const SDL_Event& e, SDL_Window* window) {
  if (e.type == SDL_MOUSEBUTTONDOWN) {
    // SDL marks a mouse press made from a touch with this id; the finger event reports that tap
    // instead.
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return {};
    return WindowPoint{static_cast<double>(e.button.x), static_cast<double>(e.button.y)};
  }
  if (e.type == SDL_FINGERDOWN) {
    if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return {};
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // SDL gives finger positions as fractions of the window: 0.5 across a window 800 wide is 400.
    return WindowPoint{e.tfinger.x * w, e.tfinger.y * h};
  }
  return {};
}

platform::sdl::Letterbox scene_letterbox(SDL_Renderer* renderer) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  return platform::sdl::fit_letterbox(w, h, kSceneWidth, kSceneHeight);
}

std::optional<platform::sdl::ScenePoint> tapped_scene_point(const SDL_Event& e, SDL_Window* window,
                                                            SDL_Renderer* renderer) {
  const auto point = tapped_window_point(e, window);
  if (!point) return {};
  int window_w = 0, window_h = 0, output_w = 0, output_h = 0;
  SDL_GetWindowSize(window, &window_w, &window_h);
  SDL_GetRendererOutputSize(renderer, &output_w, &output_h);
  // Both are divisors below.
  if (window_w <= 0 || window_h <= 0) return {};
  // With a window 800 wide and an output 1600 wide, x 100 becomes output pixel 200 before the
  // letterbox is undone.
  return platform::sdl::to_scene(scene_letterbox(renderer), point->x * output_w / window_w,
                                 point->y * output_h / window_h);
}

bool is_back_key(const SDL_Event& e) {
  return e.type == SDL_KEYDOWN && !e.key.repeat &&
         (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
          e.key.keysym.scancode == SDL_SCANCODE_AC_BACK);
}

}  // namespace app
