#pragma once

#include <string>
#include <vector>

namespace server {

// The game's ten achievements, in its order.
const std::vector<std::string>& achievement_ids();

// The achievement the game awards for completing `day`, or "" for none.
std::string achievement_for_day(int day);

}  // namespace server
