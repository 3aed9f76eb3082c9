/*
 * A tap sends the waitress to the machine's side, and the same walk order sets off the shake
 * timer; each shake tick then arms the next until the count is full and comida0 is made visible.
 * While that cola is visible, taps and ticks both do nothing, so it must go before another is
 * poured.
 */
#include "restaurant/drink_machine.hpp"

#include "audio/sound_board.hpp"
#include "engine/world.hpp"
#include "restaurant/gate.hpp"
#include "restaurant/walk.hpp"

namespace restaurant {

namespace {
constexpr int kDrinkMachineDepth = 50;
constexpr int kShakeTimer = kSecondArrivalTimer;
constexpr int kTicksPerCola = 170;
constexpr int kTickGap = 2;
// She only stands up when she really reached the machine's side.
constexpr double kStandWindowLeft = 116;
constexpr double kStandWindowRight = 130;
constexpr double kAimDx = 75;
constexpr double kAimDy = 50;

bool cola_out(const engine::World& world) {
  const engine::Object* cola = world.first("comida0");
  return cola && cola->visible;
}
}  // namespace

// The count is a double, so 85 ticks give 0.5 rather than 0; it goes back to 0 on tick 170, so the
// share stays below 1.
double DrinkMachine::pour_share() const {
  return contador_ / kTicksPerCola;
}

void DrinkMachine::on_create(engine::World&) {
  origx_ = x;
  origy_ = y;
  contador_ = 0;
}

void DrinkMachine::on_tap(engine::World& world, double, double) {
  if (world.scene_name() == "room_new_recipe") return;
  if (floor_taps_blocked(world) || cola_out(world)) return;

  WalkOrder order;
  order.compare_x = x + kAimDx;
  order.pose = kWalkingPose;
  order.stand_x = x + kAimDx;
  order.stand_y = y + kAimDy;
  order.distance_x = order.stand_x;
  order.distance_y = order.stand_y;
  order.zero_becomes_one = true;
  order.arms_timer1_too = true;
  send_waitress(world, *this, order);
}

void DrinkMachine::on_timer(engine::World& world, int timer) {
  if (timer == kArrivalTimer) {
    const engine::Object* waitress = world.first("camarera");
    if (waitress && waitress->x > kStandWindowLeft && waitress->x < kStandWindowRight) {
      stand_waitress(world);
    }
  } else if (timer == kShakeTimer) {
    shake_tick(world);
  }
}

void DrinkMachine::shake_tick(engine::World& world) {
  // Leaving before the timer is armed again ends the shake.
  if (cola_out(world)) return;
  audio::ask_board(world, audio::BoardCue::kMachineHum);
  contador_ += 1;
  if (contador_ == kTicksPerCola) {
    contador_ = 0;
    x = origx_;
    y = origy_;
    for (engine::Object* cola : world.all("comida0")) cola->visible = true;
    return;
  }
  // Offsets are taken from the saved rest place, not the current one, so the jitter stays within a
  // pixel and never drifts.
  const int a = world.random().irandom(-1, 1);
  const int b = world.random().irandom(-1, 1);
  x = origx_ + a;
  y = origy_ + b;
  // The 170 ticks have 169 gaps of 2 between them, so a pour spans 338 steps.
  arm(kShakeTimer, kTickGap);
}

void DrinkMachine::write_vars(engine::ValueWriter& out) const {
  out.number("origx", origx_);
  out.number("origy", origy_);
  out.number("contador", contador_);
}

void register_drink_machine_kinds(engine::KindRegistry& kinds) {
  kinds.add<DrinkMachine>("maquina_bebidas", "maquina_bebidas", kDrinkMachineDepth);
}

}  // namespace restaurant
