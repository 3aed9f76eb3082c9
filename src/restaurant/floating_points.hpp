#pragma once

#include <string_view>

#include "engine/world.hpp"

namespace restaurant {

inline constexpr std::string_view kPointsFirstKind = "puntos_subiendo";
inline constexpr std::string_view kPointsSecondKind = "puntos_subiendo2";

// Creates a rising, fading points text of the given kind at (x, y) showing `value`.
void float_points(engine::World& world, std::string_view kind, double x, double y, double value);

}  // namespace restaurant
