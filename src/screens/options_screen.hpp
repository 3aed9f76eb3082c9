#pragma once

#include <string>
#include <vector>

#include "engine/world.hpp"

namespace screens {

// The menu's options, over the game as the platform's screens are: the language, and the
// subtitles and reduced motion switches. A choice is kept at once and the screen shows it.
void show_options(engine::World& world);

// The pictures it shows.
std::vector<std::string> options_pictures();

// A language's own name for itself, as its speakers look for it; the code itself when unknown.
std::string language_name(const std::string& code);

}  // namespace screens
