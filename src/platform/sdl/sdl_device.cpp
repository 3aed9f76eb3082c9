#include "platform/sdl/sdl_device.hpp"

#include <SDL.h>

namespace platform::sdl {

void SdlDevice::keep_screen_awake() {
  SDL_DisableScreenSaver();
}

void SdlDevice::disable_double_tap_emulation() {
  // One press is one tap: touches must not come back as synthesised mouse clicks too.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void SdlDevice::open_url(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) SDL_Log("cannot open %s: %s", url.c_str(), SDL_GetError());
}

}  // namespace platform::sdl
