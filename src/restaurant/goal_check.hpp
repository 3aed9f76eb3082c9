#pragma once

#include "engine/world.hpp"

namespace restaurant {

// Run by the score label every step, after the pending points are counted in: the first time the
// day's points reach the goal, the goal flash marks it.
void check_goal(engine::World& world);

}  // namespace restaurant
