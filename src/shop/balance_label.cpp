/*
 * Draws the score less the basket's cost, rounded to a whole number. A balance that is not finite
 * shows as 0, since llround has no defined result for it.
 */
#include <cmath>
#include <string>

#include "core/globals.hpp"
#include "shop/controls.hpp"

namespace shop {

void BalanceLabel::on_draw_end(engine::World& world) {
  const core::Globals& g = core::globals(world);
  const double balance = g.score - g.importe_comprado;
  const std::string text = std::isfinite(balance) ? std::to_string(std::llround(balance)) : "0";
  world.draw_text(static_cast<int>(g.fuente2), x, y, text, 0xFFFFFF, 1);
}

}  // namespace shop
