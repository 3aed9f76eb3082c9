#include "restaurant/cola.hpp"

#include <string>
#include "restaurant/gate.hpp"
#include "restaurant/layout.hpp"
#include "restaurant/rising_points.hpp"
#include "restaurant/station_table.hpp"
#include "restaurant/tray_contents.hpp"
#include "restaurant/walk.hpp"

namespace restaurant {

namespace {
constexpr int kPickUpTimer = kArrivalTimer;
constexpr int kHideTimer = 1;
constexpr int kHideDelay = 5;

// Picked up, it stays in sight for a few steps, but it is already on the tray.
bool taken(const engine::Object& cola) {
  // The running hide timer is itself the mark, so no separate flag has to be kept in step.
  return cola.timer(kHideTimer) > 0;
}

double machine_x(const engine::World& world) {
  const engine::Object* machine = world.first("maquina_bebidas");
  // Without a machine in the world the layout's position stands in.
  return machine ? machine->x : kDrinkMachineX;
}
}  // namespace

void Cola::on_create(engine::World&) {
  visible = false;
}

void Cola::on_tap(engine::World& world, double, double) {
  if (!visible || taken(*this)) return;
  if (floor_taps_blocked(world)) return;

  // Points float only if the tray has room now and none are floating yet; a full tray still lets
  // her walk over.
  if (lowest_empty_slot(world) >= 0 && !world.exists(kPointsFirstKind)) {
    float_points(world, kPointsFirstKind, x, y - 35, kColaRow.preview);
  }

  // She stands at the machine's side, level with the cola.
  WalkOrder order;
  order.compare_x = machine_x(world) + kColaRow.aim_dx;
  order.pose = kWalkingPose;
  order.stand_x = order.compare_x;
  order.stand_y = y + kColaRow.stand_dy;
  // The distance is measured to the cola, though she stops at the machine's x.
  order.distance_x = x + kColaRow.aim_dx;
  order.distance_y = y + kColaRow.stand_dy;
  order.zero_becomes_one = true;
  send_waitress(world, *this, order);
}

void Cola::on_timer(engine::World& world, int timer) {
  if (timer == kPickUpTimer) {
    // Comes before the checks, so she stops walking even when there is nothing to take.
    stand_waitress(world);
    // A second arrival within the 5 hiding steps would otherwise put the same cola on the tray
    // twice.
    if (taken(*this)) return;
    // Looked up again, as the tray may have changed since the tap.
    const int slot = lowest_empty_slot(world);
    if (slot < 0) return;  // left out for later
    put_on_tray(world, slot, kColaRow.code, kColaRow.dish);
    arm(kHideTimer, kHideDelay);
  } else if (timer == kHideTimer) {
    visible = false;
  }
}

void register_cola_kinds(engine::KindRegistry& kinds) {
  const auto cola =
      kinds.add<Cola>(std::string(kColaRow.kind), std::string(kColaRow.kind), kColaRow.depth);
  // Within the machine's picture, which takes no tap while a cola is out, and above its foot.
  kinds.taps_within(cola, {-engine::kFingerSize / 2, -36, engine::kFingerSize / 2, 28});
}

}  // namespace restaurant
