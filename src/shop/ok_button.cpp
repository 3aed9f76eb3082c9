#include <algorithm>
#include <cstddef>
#include <string>

#include "core/globals.hpp"
#include "shop/controls.hpp"
#include "shop/items.hpp"
#include "shop/names.hpp"
#include "shop/panel.hpp"

namespace shop {

namespace {
constexpr int kAlwaysOffered = 3;  // dishes 1..3 need no day
constexpr double kMostPortions = 3;

// Station frames by portions held: 3 shows frame 0, 2 frame 1, 1 frame 2.
double station_frame(double portions) {
  return 3 - portions;
}
}  // namespace

// The basket was copied from the stock at the opening, but the waitress may have picked up a
// dish since (her walk began before): what was bought goes on top of the stock as it is now, and
// only what reaches the station is paid for.
void OkButton::on_tap(engine::World& world, double, double) {
  core::Globals& g = core::globals(world);
  const auto* panel = world.first_as<RestockPanel>(kPanel);
  double charge = 0;
  for (int dish = 1; dish <= kRestockDishes; ++dish) {
    const auto d = static_cast<std::size_t>(dish);
    if (!(g.compra[d] > 0)) continue;
    const double now = g.total_comida[d];
    const double bought = panel ? std::max(0.0, panel->bought(world, dish)) : g.compra[d] - now;
    const double stock = std::min(kMostPortions, now + bought);
    if (!(stock > 0)) continue;  // its last portion went while the panel was open
    const std::string station = station_kind(dish);
    // A locked dish's basket holds its untouched stock: its station stays hidden.
    if (dish <= kAlwaysOffered || g.nivel >= item_row(dish).day) {
      for (engine::Object* o : world.all(station)) o->visible = true;
    }
    world.destroy(placeholder_kind(dish));
    g.total_comida[d] = stock;
    for (engine::Object* o : world.all(station)) o->frame = station_frame(stock);
    charge += item_row(dish).price * std::max(0.0, stock - now);
  }
  g.score -= charge;
  world.arm(kPanel, RestockPanel::kCloseTimer, 1);
}

}  // namespace shop
