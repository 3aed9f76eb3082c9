#pragma once

#include "engine/kind_registry.hpp"
#include "engine/object.hpp"

namespace restaurant {

// The floor's picture by the day's group of four days; every tap on the floor sparkles.
class FloorBackground final : public engine::Object {
 public:
  static constexpr int kClickTimer = 0;
  void on_create(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
  void on_tap(engine::World& world, double x, double y) override;
  // The day's picture: one for every four days.
  static int frame_for(const engine::World& world);
};

void register_floor_background_kinds(engine::KindRegistry& kinds);  // fondo_juego

}  // namespace restaurant
