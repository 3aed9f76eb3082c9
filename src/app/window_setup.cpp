/*
 * Locates the data for the windowed front ends. data_roots gives the folders to search, and the
 * other functions look through them for pictures, lettering and sounds. Missing pictures or sounds
 * are logged and still yield a path, so callers need no failure branch.
 */
#include "app/window_setup.hpp"

#include <SDL.h>

#include "platform/data_folders.hpp"
#include "platform/sdl/font_lookup.hpp"

namespace app {

namespace fs = std::filesystem;

std::vector<fs::path> data_roots() {
  std::optional<fs::path> program_dir;
  // SDL hands over a string that must be freed with SDL_free, or null, which leaves program_dir
  // unset.
  if (char* base = SDL_GetBasePath()) {
    program_dir = fs::path(base);
    SDL_free(base);
  }
  return platform::data_roots(program_dir, TRAYRUSH_INSTALLED_DATA_DIR);
}

namespace {
// Nothing is found there, so each picture and sound says it is missing where it is asked for.
fs::path first_tried(const platform::DataLookup& lookup, const fs::path& fallback) {
  return lookup.tried.empty() ? fallback : lookup.tried.front();
}
}  // namespace

paint::GraphicsPaths graphics_paths(const std::vector<fs::path>& roots, platform::Log& log) {
  paint::GraphicsPaths paths;
  // The search is for a file inside the folder, so a sprites folder without captions.def does not
  // count as found.
  const auto sprites = platform::find_data(roots, fs::path("sprites") / "captions.def");
  if (sprites.found) {
    paths.sprite_dir = sprites.found->parent_path();
  } else {
    log.line(platform::missing_message("pictures (sprites/captions.def)", sprites) +
             ": drawn as placeholder boxes");
    // The lookup was for the file, so its name comes off again: "sprites/captions.def" leaves
    // "sprites".
    paths.sprite_dir = first_tried(sprites, "sprites/captions.def").parent_path();
  }
  if (auto font = platform::sdl::find_font({"Quicksand", "Bold", "Quicksand-Bold.ttf"}, roots, log))
    paths.font_file = *font;
  return paths;
}

fs::path sound_dir(const std::vector<fs::path>& roots, platform::Log& log) {
  const auto sounds = platform::find_data(roots, "sounds");
  if (sounds.found) return *sounds.found;
  log.line(platform::missing_message("sounds (sounds/)", sounds) + ": the game plays silent");
  return first_tried(sounds, "sounds");
}

}  // namespace app
