#include "restaurant/dish_station.hpp"

#include <string>
#include "core/globals.hpp"
#include "restaurant/gate.hpp"
#include "restaurant/rising_points.hpp"
#include "restaurant/tray_contents.hpp"
#include "restaurant/walk.hpp"

namespace restaurant {

void DishStation::on_create(engine::World& world) {
  frame_speed = 0;
  frame = 0;
  // Dishes 1 to 3 show from the start; the others stay hidden until nivel reaches their
  // unlock_day.
  visible = row_.dish <= 3 || core::globals(world).nivel >= row_.unlock_day;
}

void DishStation::on_tap(engine::World& world, double, double) {
  if (!visible) return;
  if (floor_taps_blocked(world)) return;

  scale(1, 1, 1.2, 1.2, 20, engine::Ease::Pop);
  scale(1.2, 1.2, 1, 1, 20, engine::Ease::Pop, 20);

  // One preview at a time, and none when nothing more fits on the tray.
  if (lowest_empty_slot(world) >= 0 && !world.exists(kPointsFirstKind)) {
    float_points(world, kPointsFirstKind, x, y - 35, row_.preview);
  }

  const double aim_x = x + row_.aim_dx;
  WalkOrder order;
  order.compare_x = aim_x;
  order.pose = row_.eyes_down ? kWalkingEyesDownPose : kWalkingPose;
  order.stand_x = aim_x;
  order.stand_y = y + row_.stand_dy;
  order.distance_x = aim_x;
  order.distance_y = y;
  // The walk is ordered even when the tray is full; pick_up decides on arrival.
  send_waitress(world, *this, order);
}

void DishStation::on_timer(engine::World& world, int timer) {
  if (timer != kArrivalTimer) return;
  stand_waitress(world);
  pick_up(world);
}

void DishStation::pick_up(engine::World& world) {
  // Looked up again here because the tray can change while she walks.
  const int slot = lowest_empty_slot(world);
  if (slot < 0) return;  // a full tray leaves the stock alone

  double& stock = core::globals(world).total_comida[static_cast<size_t>(row_.dish)];
  stock -= 1;
  if (stock == 2) {
    frame = 1;
  } else if (stock == 1) {
    frame = 2;
  } else if (stock <= 0) {
    // Once hidden, the station ignores taps, since on_tap checks visible first.
    visible = false;
    world.create(row_.placeholder, x, y);
  }
  put_on_tray(world, slot, row_.code, row_.dish);
}

namespace {
constexpr double kStationWidth = 68;  // the pictures'
}  // namespace

void register_dish_station_kinds(engine::KindRegistry& kinds) {
  for (size_t d = 1; d < kDishStations.size(); ++d) {
    const DishStationRow& row = kDishStations[d];
    const auto station = kinds.add_member<DishStation>(std::string(row.kind), std::string(row.kind),
                                                       row.depth, row.dish);
    kinds.makes(station, {std::string(row.placeholder)});
    // As wide as the picture, a finger high: a pulse grows the picture, not what takes the tap,
    // so the money on the table above never shares one.
    kinds.taps_within(station, engine::finger_box(kStationWidth));
    kinds.add<StationPlaceholder>(std::string(row.placeholder), std::string(row.placeholder),
                                  row.depth);
  }
}

}  // namespace restaurant
