#include <cstddef>
#include <string_view>

#include "core/globals.hpp"
#include "shop/controls.hpp"
#include "shop/items.hpp"
#include "shop/names.hpp"
#include "shop/panel.hpp"

namespace shop {

namespace {
constexpr int kAlwaysOffered = 3;  // dishes 1..3 need no day

// Station frames by portions held: 3 shows frame 0, 2 frame 1, 1 frame 2.
double station_frame(double portions) {
  return 3 - portions;
}
}  // namespace

void OkButton::on_tap(engine::World& world, double, double) {
  if (auto* panel = world.first_as<RestockPanel>(kPanel)) panel->follow_stock(world);
  core::Globals& g = core::globals(world);
  for (int dish = 1; dish <= kRestockDishes; ++dish) {
    const auto d = static_cast<std::size_t>(dish);
    const double portions = g.compra[d];
    if (!(portions > 0)) continue;
    const std::string_view station = station_kind(dish);
    // A locked dish's basket holds its untouched stock: its station stays hidden.
    if (dish <= kAlwaysOffered || g.nivel >= item_row(dish).day) {
      for (engine::Object* o : world.all(station)) o->visible = true;
    }
    world.destroy(placeholder_kind(dish));
    g.total_comida[d] = portions;
    for (engine::Object* o : world.all(station)) o->frame = station_frame(portions);
  }
  g.score -= g.importe_comprado;
  world.arm(kPanel, RestockPanel::kCloseTimer, 1);
}

}  // namespace shop
