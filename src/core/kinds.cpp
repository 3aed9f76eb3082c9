/*
 * Registers the core kinds under the names that scenes and world.create use; the plain pictures
 * share Decoration, and the curtains and the back key come from register_scene_flow_kinds.
 */
#include "core/kinds.hpp"

#include "core/boot.hpp"
#include "core/decoration.hpp"
#include "core/globals.hpp"
#include "core/scene_flow.hpp"

namespace core {

void register_kinds(engine::KindRegistry& kinds) {
  kinds.add<Vars>("vars", "", 0);
  kinds.add<Decoration>("logo_inicio", "pantalla_inicio", 100);
  kinds.add<Decoration>("fondo_menu", "fondo_menu", 1000);
  kinds.add<Decoration>("fondo_new_recipe", "fondo_new_recipe", 1000);
  kinds.add<Decoration>("fondo_completed", "fondo_completed", 1000);
  kinds.add<Decoration>("reloj", "reloj", 50);
  register_scene_flow_kinds(kinds);
}

}  // namespace core
