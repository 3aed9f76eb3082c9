#include "core/scene_flow.hpp"

namespace core {

void ir_a_room(engine::World& world, int scene) { world.goto_scene(scene); }

void register_scene_flow_kinds(engine::KindRegistry& /*kinds*/) {}

}  // namespace core
