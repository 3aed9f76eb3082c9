// Placeholder until this area is built.
#include "floor/area_kinds.hpp"
#include "floor/serving.hpp"
namespace restaurant {

void register_serving_kinds(engine::KindRegistry& /*kinds*/) {}

void serve_check(engine::World&, int) {}
}  // namespace restaurant
