#pragma once

#include <string>
#include <vector>

#include "engine/world.hpp"

namespace screens {

// Names the board may show for a player, drawn from their id so the same player is offered the
// same ones: a name is picked with a tap, as the game has no keyboard of its own.
std::vector<std::string> suggested_names(const std::string& player_id, int count);

// The screen that offers them, over the leaderboard's board; a tap on one sends it to the
// server, a tap elsewhere or the back key keeps the name as it is.
void show_name_choice(engine::World& world);

}  // namespace screens
