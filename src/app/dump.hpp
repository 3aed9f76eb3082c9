#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/event.hpp"
#include "engine/world.hpp"

namespace app {

// The state after the last step as one line of JSON: globals, every live object in creation
// order, and the events since the previous dump; `events_dropped` says how many older ones the
// bounded queue let go (the field shows only when some were).
std::string dump_state(const engine::World& world, const std::vector<engine::Event>& events,
                       std::uint64_t events_dropped = 0);

}  // namespace app
