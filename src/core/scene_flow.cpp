/*
 * Starts a change of scene by recording its target and putting up a closing curtain, then answers
 * from those two which scene follows and whether the present one is covered.
 */
#include "core/scene_flow.hpp"

#include <string>

#include "core/back_key.hpp"
#include "core/curtain.hpp"
#include "core/globals.hpp"
#include "core/names.hpp"

namespace core {

void ir_a_room(engine::World& world, int scene) {
  // The curtain is made first so that the arming by kind below reaches it too.
  world.create("fade_in", 0, kCurtainRaisedY);
  globals(world).habitacion = scene;
  // Every closing curtain waits again from this call, so a second call wins and changes once.
  world.arm("fade_in", ClosingCurtain::kChangeTimer, kCurtainChangeSteps);
}

int scene_coming(const engine::World& world) {
  // The stored scene counts as coming only while a closing curtain stands.
  if (world.exists("fade_in")) return static_cast<int>(globals(world).habitacion);
  if (world.scene_index() == kRoomInit) return kRoomMenu;
  return -1;
}

bool scene_hidden(const engine::World& world) {
  const engine::Object* curtain = world.first("fade_in");
  return curtain && curtain->visible && curtain->y >= 0 && curtain->x == 0 &&
         !world.overlay().has_value();
}

void register_scene_flow_kinds(engine::KindRegistry& kinds) {
  kinds.add<ClosingCurtain>(std::string(kClosingCurtain), "cortina", kCurtainDepth);
  kinds.add<OpeningCurtain>(std::string(kOpeningCurtain), "cortina", kCurtainDepth);
  kinds.add<BackKey>(std::string(kBackKey), "", 0);
}

}  // namespace core
