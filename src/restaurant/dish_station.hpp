#pragma once

#include "engine/kind_registry.hpp"
#include "engine/object.hpp"
#include "restaurant/station_table.hpp"

namespace restaurant {

// comida1..comida12: a stocked dish station. Its frame shows the portions left (0: 3, 1: 2,
// 2: 1); at none it hides and its placeholder blinks in its place.
class DishStation final : public engine::Object {
 public:
  explicit DishStation(int dish) : row_(kDishStations[static_cast<size_t>(dish)]) {}

  void on_create(engine::World& world) override;
  void on_tap(engine::World& world, double x, double y) override;
  void on_timer(engine::World& world, int timer) override;

 private:
  void pick_up(engine::World& world);

  const DishStationRow& row_;
};

// comida1_parpa..comida12_parpa: blinks where an empty station stood; only a restock removes it.
class StationPlaceholder final : public engine::Object {
 public:
  void on_create(engine::World&) override { frame_speed = 0.037; }
};

// comida1..comida12 and their blinking placeholders
void register_dish_station_kinds(engine::KindRegistry& kinds);

}  // namespace restaurant
