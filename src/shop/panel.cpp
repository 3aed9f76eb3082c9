/*
 * Runs the restock panel from its opening to its removal. On creation it copies the stock into the
 * basket and into its own arrays, and a timer then lays out the controls and the dishes the
 * current day allows. While it is open, each step takes from the basket whatever the stock has
 * lost since last followed. Other timers play the purchase sparkle and the close, which removes
 * the panel's objects and then the panel. The basket, the stock and the indicator handles live in
 * the globals shared with the rest of the game.
 */
#include "shop/panel.hpp"

#include "audio/sound_board.hpp"

#include <cstdint>

#include "core/globals.hpp"
#include "engine/object_handle.hpp"
#include "shop/items.hpp"
#include "shop/names.hpp"

namespace shop {

void RestockPanel::on_create(engine::World& world) {
  core::Globals& g = core::globals(world);
  g.importe_comprado = 0;
  // Locked dishes too: OK then rewrites their stock unchanged.
  for (int dish = 1; dish <= kRestockDishes; ++dish) {
    g.compra[static_cast<size_t>(dish)] = g.total_comida[static_cast<size_t>(dish)];
    opening_stock_[static_cast<size_t>(dish)] = g.compra[static_cast<size_t>(dish)];
  }
  // Must equal the basket's starting stock, or the first follow would take a difference that
  // nobody consumed.
  followed_stock_ = opening_stock_;
  scale(0, 0, 1, 1, 20, engine::Ease::Pop);
  arm(kLayoutTimer, 10);
}

void RestockPanel::on_timer(engine::World& world, int timer) {
  switch (timer) {
    case kCloseTimer:
      close(world);
      break;
    case kSparkleTimer:
      sparkle(world);
      break;
    case kLayoutTimer:
      lay_out(world);
      break;
    default:
      break;
  }
}

void RestockPanel::follow_stock(engine::World& world) {
  core::Globals& g = core::globals(world);
  for (int dish = 1; dish <= kRestockDishes; ++dish) {
    const auto d = static_cast<size_t>(dish);
    const double taken = followed_stock_[d] - g.total_comida[d];
    // Only a fall counts: followed 5, stock now 4 and basket 8 give a basket of 7. A rise leaves
    // the followed value as it was.
    if (!(taken > 0)) continue;
    followed_stock_[d] = g.total_comida[d];
    g.compra[d] -= taken;
    if (engine::Object* indicator = world.get(engine::object_of_handle(g.indicador_cantidad[d]))) {
      indicator->frame = g.compra[d];
    }
  }
}

void RestockPanel::write_vars(engine::ValueWriter& out) const {
  out.numbers("stock_al_abrir", opening_stock_);
}

void RestockPanel::lay_out(engine::World& world) {
  world.create(kCloseButton, kCloseX, kCloseY);
  world.create(kOkButton, 816, 421);
  world.create(kBalanceLabel, 155, 422);
  const double nivel = core::globals(world).nivel;
  for (int dish = 1; dish <= kRestockDishes; ++dish) {
    const ItemRow& row = item_row(dish);
    if (nivel >= row.day) world.create(item_kind(dish), row.x, row.y);
  }
}

void RestockPanel::sparkle(engine::World& world) {
  const core::Globals& g = core::globals(world);
  audio::play_cue(world, "cling_money");
  const int k = world.random().irandom(0, 7);
  const auto colour = static_cast<std::uint32_t>(g.colores[static_cast<size_t>(k)]);
  world.ring_burst(world.pointer_x(), world.pointer_y(), engine::BurstSize::Large, colour, this);
}

void RestockPanel::close(engine::World& world) {
  world.destroy(kBalanceLabel);
  world.destroy(kCloseButton);
  world.destroy(kOkButton);
  for (int dish = 1; dish <= kRestockDishes; ++dish) world.destroy(item_kind(dish));
  auto& handles = core::globals(world).indicador_cantidad;
  for (int dish = 1; dish <= kRestockDishes; ++dish) {
    double& handle = handles[static_cast<size_t>(dish)];
    if (handle == 0) continue;
    world.destroy(world.get(engine::object_of_handle(handle)));
    // Zero means no indicator, so a later panel does not look up an object that is gone.
    handle = 0;
  }
  world.destroy(this);
}

}  // namespace shop
