// Placeholder until this area is built.
#include "floor/area_kinds.hpp"
#include "floor/floating_points.hpp"
namespace restaurant {

void register_hud_kinds(engine::KindRegistry& /*kinds*/) {}

void float_points(engine::World&, std::string_view, double, double, double) {}
}  // namespace restaurant
