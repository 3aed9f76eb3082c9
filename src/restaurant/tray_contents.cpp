/*
 * Keeps the tray's contents, which live in two places: the order codes in the globals' servido
 * array and the visible servidoN displays. Filling and clearing change both together, while the
 * queries read the codes alone.
 */
#include "restaurant/tray_contents.hpp"

#include <string>

#include "core/globals.hpp"

namespace restaurant {

namespace {
std::string display_kind(int slot) {
  return "servido" + std::to_string(slot);
}
}  // namespace

int lowest_empty_slot(const engine::World& world) {
  const auto& servido = core::globals(world).servido;
  for (int slot = 0; slot < kTraySlots; ++slot) {
    if (servido[static_cast<size_t>(slot)] == core::kEmptySlot) return slot;
  }
  return -1;
}

bool tray_is_empty(const engine::World& world) {
  for (double s : core::globals(world).servido) {
    if (s != core::kEmptySlot) return false;
  }
  return true;
}

// The slot must be 0 to 2, so a -1 from lowest_empty_slot has to be caught before this call.
void put_on_tray(engine::World& world, int slot, double code, int dish) {
  core::globals(world).servido[static_cast<size_t>(slot)] = code;
  world.each(display_kind(slot), [dish](engine::Object& display) {
    display.visible = true;
    display.frame_speed = 0;
    // The dish number picks the picture, not the code: dish 4 with code 11 shows frame 4.
    display.frame = dish;
  });
}

void clear_tray(engine::World& world) {
  for (int slot = 0; slot < kTraySlots; ++slot) {
    world.each(display_kind(slot), [](engine::Object& display) { display.visible = false; });
  }
  core::globals(world).servido.fill(core::kEmptySlot);
}

}  // namespace restaurant
