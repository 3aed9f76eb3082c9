/*
 * Formats values as rounded digits and draws white text in the sprite font whose id the globals
 * hold.
 */
#include "restaurant/hud_text.hpp"

#include <algorithm>
#include <cmath>

#include "core/globals.hpp"

namespace restaurant {

namespace {
constexpr std::uint32_t kWhite = 0xFFFFFF;
}  // namespace

std::string whole_number(double value) {
  if (!std::isfinite(value)) return {};  // a value not written yet shows nothing
  // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
  return std::to_string(std::llround(value));
}

void draw_floor_text(engine::World& world, double x, double y, std::string_view text,
                     double alpha) {
  const double font = core::globals(world).fuente2;
  // Casting NaN or infinity to int is undefined, so without a usable font nothing is drawn.
  if (!std::isfinite(font)) return;
  world.draw_text(static_cast<int>(font), x, y, text, kWhite, std::clamp(alpha, 0.0, 1.0));
}

}  // namespace restaurant
