/*
 * Ties each restock item to its quantity indicator through a handle kept in the globals, and turns
 * taps into basket portions. A tap changes only the basket and its running cost; stock and score
 * wait for the OK button.
 */
#include "shop/items.hpp"

#include "core/globals.hpp"
#include "engine/object_handle.hpp"
#include "restaurant/rising_points.hpp"
#include "shop/names.hpp"
#include "shop/panel.hpp"

namespace shop {

void RestockItem::on_create(engine::World& world) {
  core::Globals& g = core::globals(world);
  const auto d = static_cast<size_t>(dish_);
  engine::Object* indicator = world.create(kIndicator, x + 40, y + 35);
  g.indicador_cantidad[d] = static_cast<double>(indicator->id());
  indicator->frame_speed = 0;
  indicator->frame = g.compra[d];
}

void RestockItem::on_tap(engine::World& world, double, double) {
  // Runs before the basket is read, so the limits below see what it leaves there.
  if (auto* panel = world.first_as<RestockPanel>(kPanel)) panel->follow_stock(world);
  core::Globals& g = core::globals(world);
  const ItemRow& row = item_row(dish_);
  const auto d = static_cast<size_t>(dish_);
  if (g.nivel < row.day) return;
  if (g.compra[d] >= 3) return;
  world.arm(kPanel, RestockPanel::kSparkleTimer, 1);
  g.compra[d] += 1;
  // Must grow together with the basket: the OK button charges this sum without recounting
  // portions.
  g.importe_comprado += row.price;
  scale(1.15, 1.15, 1, 1, 1, engine::Ease::Linear);
  auto* text =
      restaurant::float_points(world, restaurant::kPointsFirstKind, x + 10, y - 25, -row.price);
  if (const engine::Object* panel = world.first(kPanel); text && panel) text->shown_while(*panel);
  if (engine::Object* indicator = world.get(engine::object_of_handle(g.indicador_cantidad[d]))) {
    indicator->frame = g.compra[d];
  }
}

}  // namespace shop
