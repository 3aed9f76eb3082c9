#pragma once

#include "engine/kind_registry.hpp"

namespace screens {

void register_menu_kinds(engine::KindRegistry& kinds);          // the main menu and sound switch
void register_announcement_kinds(engine::KindRegistry& kinds);  // new-recipe and completed screens

}  // namespace screens
