#pragma once

#include <string>
#include <vector>

#include "engine/event.hpp"
#include "engine/world.hpp"

namespace app {

// The state after the last step as one line of JSON: globals, every live object in creation
// order, and the events since the previous dump.
std::string dump_state(const engine::World& world, const std::vector<engine::Event>& events);

}  // namespace app
