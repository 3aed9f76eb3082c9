// Placeholder until these screens are built.
#include "screens/screen_kinds.hpp"

namespace screens {

void register_menu_kinds(engine::KindRegistry& /*kinds*/) {}

}  // namespace screens
