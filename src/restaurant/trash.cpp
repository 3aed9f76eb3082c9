#include "restaurant/trash.hpp"

#include "engine/world.hpp"
#include "restaurant/gate.hpp"
#include "restaurant/tray_contents.hpp"
#include "restaurant/walk.hpp"

namespace restaurant {

namespace {
constexpr int kTrashDepth = 30;
constexpr double kTrashHeight = 68;  // its picture's
}  // namespace

void Trash::on_tap(engine::World& world, double, double) {
  if (world.scene_name() == "room_new_recipe") return;
  if (floor_taps_blocked(world)) return;

  // At an equal x she empties the tray where she stands on the next step, as at a station.
  WalkOrder order;
  order.compare_x = x;
  order.pose = kWalkingPose;
  order.stand_x = x - 20;
  order.stand_y = y - 50;
  order.distance_x = x;
  order.distance_y = y;
  send_waitress(world, *this, order);
}

void Trash::on_timer(engine::World& world, int timer) {
  if (timer != kArrivalTimer) return;
  stand_waitress(world);
  clear_tray(world);
}

void register_trash_kinds(engine::KindRegistry& kinds) {
  kinds.taps_within(kinds.add<Trash>("basura", "basura", kTrashDepth),
                    engine::finger_box(engine::kFingerSize, kTrashHeight));
}

}  // namespace restaurant
