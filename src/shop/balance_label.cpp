/*
 * Draws the balance as a whole number, its colour following the panel's affordability rules.
 */
#include <cmath>
#include <string>

#include "core/globals.hpp"
#include "shop/affordability.hpp"
#include "shop/controls.hpp"

namespace shop {

namespace {
constexpr std::uint32_t kWhite = 0xFFFFFF, kShortRed = 0xFF6B5B;
}  // namespace

void BalanceLabel::on_draw_end(engine::World& world) {
  const core::Globals& g = core::globals(world);
  const double left = balance(g);
  // llround has no usable result for infinity or NaN, so those show as 0.
  const std::string text = std::isfinite(left) ? std::to_string(std::llround(left)) : "0";
  world.draw_text(static_cast<int>(g.fuente2), x, y, text, balance_short(g) ? kShortRed : kWhite,
                  1);
}

}  // namespace shop
