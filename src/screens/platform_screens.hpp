#pragma once

#include <string>
#include <vector>

#include "engine/world.hpp"

namespace screens {

// The platform's own screens, drawn in the game over whatever runs: the store rating prompt and
// the two game-services screens. The engine's overlay holds them while they are open.
void rating_prompt(engine::World& world, const std::string& message, const std::string& accept,
                   const std::string& decline, const std::string& link);
void show_achievements(engine::World& world);
void show_leaderboards(engine::World& world);
// A short word from the game services (a replay that could not be fetched), closed by a tap.
void show_services_note(engine::World& world, const std::string& text);

// The pictures each of them can show.
std::vector<std::string> rating_prompt_pictures();
std::vector<std::string> achievements_pictures();
std::vector<std::string> leaderboards_pictures();

}  // namespace screens
