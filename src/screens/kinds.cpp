/*
 * Gathers the screens' registrations into one call: the menu, the announcements and the shared
 * menu button.
 */
#include "screens/kinds.hpp"

#include "screens/menu_button.hpp"
#include "screens/screen_kinds.hpp"

namespace screens {

void register_kinds(engine::KindRegistry& kinds) {
  register_menu_kinds(kinds);
  register_announcement_kinds(kinds);
  kinds.add<MenuButton>("btn_menu", "btn_menu", 10);
}

}  // namespace screens
