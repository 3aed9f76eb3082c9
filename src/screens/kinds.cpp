#include "screens/kinds.hpp"

#include <string>

#include "screens/menu_button.hpp"
#include "screens/names.hpp"
#include "screens/screen_kinds.hpp"

namespace screens {

void register_kinds(engine::KindRegistry& kinds) {
  register_menu_kinds(kinds);
  register_announcement_kinds(kinds);
  kinds.add<MenuButton>(std::string(kMenuButton), std::string(kMenuButton), 10);
}

}  // namespace screens
