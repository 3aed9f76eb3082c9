/*
 * Registers the boot object and five still pictures under their shared names, then passes the same
 * registry on to register_scene_flow_kinds.
 */
#include "core/kinds.hpp"

#include <string>

#include "core/boot.hpp"
#include "core/decoration.hpp"
#include "core/globals.hpp"
#include "core/names.hpp"
#include "core/scene_flow.hpp"

namespace core {

void register_kinds(engine::KindRegistry& kinds) {
  kinds.add<Vars>(std::string(kGlobalsHolder), "", 0);
  // The two names need not match: logo_inicio is paired with pantalla_inicio, while the four below
  // repeat one word.
  kinds.add<Decoration>(std::string(kBootLogo), "pantalla_inicio", 100);
  kinds.add<Decoration>(std::string(kMenuBackground), "fondo_menu", 1000);
  kinds.add<Decoration>(std::string(kNewRecipeBackground), "fondo_new_recipe", 1000);
  kinds.add<Decoration>(std::string(kCompletedBackground), "fondo_completed", 1000);
  kinds.add<Decoration>(std::string(kClockFace), "reloj", 50);
  register_scene_flow_kinds(kinds);
}

}  // namespace core
