#pragma once

#include "app/options.hpp"

// The one door into the window module: the game in its window, or a script with pictures. The
// program looks it up by this name once it has loaded the module.
extern "C" int trayrush_window_main(const app::Options* options);

namespace app {
using WindowMain = int (*)(const Options*);
inline constexpr const char* kWindowMainName = "trayrush_window_main";
}  // namespace app
