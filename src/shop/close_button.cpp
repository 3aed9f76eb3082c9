/*
 * A tap only arms the panel's close timer; the panel does the clean-up.
 */
#include "engine/world.hpp"
#include "shop/controls.hpp"
#include "shop/names.hpp"
#include "shop/panel.hpp"

namespace shop {

void CloseButton::on_tap(engine::World& world, double, double) {
  world.arm(kPanel, RestockPanel::kCloseTimer, 1);
}

}  // namespace shop
