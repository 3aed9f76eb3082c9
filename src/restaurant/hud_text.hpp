#pragma once

#include <string>
#include <string_view>

#include "engine/world.hpp"

namespace restaurant {

// A whole number as the floor shows it: plain decimal digits, with a minus sign when negative.
std::string whole_number(double value);

// Every floor text: the second sprite font, white, left-aligned, its top-left at (x, y).
void draw_floor_text(engine::World& world, double x, double y, std::string_view text,
                     double alpha = 1);

}  // namespace restaurant
