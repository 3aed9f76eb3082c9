#include "screens/kinds.hpp"

#include <string>

#include "screens/menu_button.hpp"
#include "screens/names.hpp"
#include "screens/screen_kinds.hpp"

namespace screens {

void register_kinds(engine::KindRegistry& kinds) {
  register_menu_kinds(kinds);
  register_announcement_kinds(kinds);
  // Placed 26 pixels in from the top left corner; its box fills a finger's square of the corner.
  kinds.taps_within(kinds.add<MenuButton>(std::string(kMenuButton), std::string(kMenuButton), 10),
                    {-26, -26, engine::kFingerSize - 26, engine::kFingerSize - 26});
}

}  // namespace screens
