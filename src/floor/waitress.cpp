// Placeholder until this area is built.
#include "floor/area_kinds.hpp"
#include "floor/walk.hpp"
namespace restaurant {

void register_waitress_kinds(engine::KindRegistry& /*kinds*/) {}

void send_waitress(engine::World&, engine::Object&, const WalkOrder&) {}
void stand_waitress(engine::World&) {}
}  // namespace restaurant
