#include "app/window_setup.hpp"

#include "platform/sdl/sdl_system.hpp"

namespace app {

platform::sdl::GraphicsPaths graphics_paths() {
  platform::sdl::GraphicsPaths paths;
  paths.sprite_dir = platform::sdl::find_dir(TRAYRUSH_ASSET_DIR, "assets") / "sprites";
  paths.font_file = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
  return paths;
}

std::filesystem::path sound_dir() {
  return platform::sdl::find_dir(TRAYRUSH_SOUND_DIR, "sounds");
}

}  // namespace app
