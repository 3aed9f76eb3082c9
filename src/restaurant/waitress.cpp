/*
 * Sets up the waitress and keeps the three tray displays attached to her as she moves. The display
 * of slot 0 works for all three: on its step it reads her position, scale and sprite, picks a set
 * of offsets and moves the displays. The offsets follow the pose and scale that send_waitress and
 * stand_waitress give her.
 */
#include "restaurant/waitress.hpp"

#include <array>
#include <string>

#include "engine/world.hpp"
#include "restaurant/names.hpp"
#include "restaurant/walk.hpp"

namespace restaurant {

namespace {
// stand_waitress in walk.cpp sets its own copy of this value; change both, or she would animate at
// another pace after her first arrival.
constexpr double kStandingFrameSpeed = 0.33;

// Where the three slots sit against the waitress, by how she stands. Facing right the dishes
// spread 20 px apart, facing left 17 px.
struct TrayPlacement {
  std::array<double, 3> dx;
  double dy;
};
constexpr TrayPlacement kTrayStanding{{-100, -83, -66}, -44};
constexpr TrayPlacement kTrayWalkingLeft{{-100, -83, -66}, -45};
constexpr TrayPlacement kTrayWalkingRight{{100, 80, 60}, -45};

const TrayPlacement* tray_placement(const engine::Object& waitress) {
  const std::string_view pose = waitress.sprite_name();
  if (pose == kStandingPose) return &kTrayStanding;
  if (pose != kWalkingPose && pose != kWalkingEyesDownPose) return nullptr;
  if (waitress.xscale == 1) return &kTrayWalkingLeft;
  if (waitress.xscale == -1) return &kTrayWalkingRight;
  return nullptr;
}
}  // namespace

void Waitress::on_create(engine::World&) {
  destx = 0;
  desty = 0;
  frame_speed = kStandingFrameSpeed;
}

void Waitress::write_vars(engine::ValueWriter& out) const {
  out.number("destx", destx);
  out.number("desty", desty);
  out.number("velocidad", velocidad);
}

void TrayDisplay::on_create(engine::World& world) {
  frame_speed = 0;
  visible = false;
  if (slot_ != 0) return;
  waitress_kind_ = world.kind("camarera");
  for (size_t slot = 0; slot < 3; ++slot) {
    display_kinds_[slot] = world.kind(tray_slot_kind(slot));
  }
}

void TrayDisplay::on_step(engine::World& world) {
  if (slot_ != 0) return;
  const engine::Object* waitress = world.first(waitress_kind_);
  if (!waitress) return;
  // Only this handler moves the displays: where the waitress has not moved, they stand right.
  const Placed now{waitress->x, waitress->y, waitress->xscale, waitress->sprite};
  // `placed_` starts empty and so differs from any placement, which makes the first step with a
  // waitress place the displays.
  if (placed_ == now) return;
  const TrayPlacement* place = tray_placement(*waitress);
  // Leaving before `placed_` is updated keeps the displays where they were and lets the next step
  // try again.
  if (!place) return;
  placed_ = now;
  for (size_t slot = 0; slot < 3; ++slot) {
    world.each(display_kinds_[slot], [&](engine::Object& display) {
      // With her at x 400 and walking right, slot 0 lands at 500 and slot 2 at 460.
      display.x = waitress->x + place->dx[slot];
      display.y = waitress->y + place->dy;
    });
  }
}

void register_waitress_kinds(engine::KindRegistry& kinds) {
  const auto waitress = kinds.add<Waitress>("camarera", std::string(kStandingPose), 40);
  kinds.shows(waitress, {std::string(kWalkingPose), std::string(kWalkingEyesDownPose)});
  for (int slot = 0; slot < 3; ++slot) {
    // Depth 35 draws the dishes in front of the waitress at 40.
    kinds.add_member<TrayDisplay>(tray_slot_kind(slot), "comida_iconos", 35, slot);
  }
}

}  // namespace restaurant
