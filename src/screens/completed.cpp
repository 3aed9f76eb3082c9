#include "screens/completed.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "core/scene_flow.hpp"

namespace screens {

namespace {
constexpr const char* kApplause = "aplausos_largos_game_completed";
constexpr double kTopSpeed = 0.04;
constexpr double kSpeedUp = 0.0002;
// The phases wrap against 360 although they are radians: the swing stays smooth either way.
constexpr double kPhaseWrap = 360;
// Jumps about one and a half times a second.
constexpr double kGirlFrameSpeed = 0.2;
}  // namespace

void CompletedBanner::on_create(engine::World&) {
  bucle_ = 0;
  vel_ = 0;
  dir_alto_ = 0;
  dir_ancho_ = 0;
  xscale = 0;
  yscale = 0;
  scale(0, 0, 1, 1, 30, engine::Ease::Pop, 90);
  arm(0, 105);
  arm(1, 150);
}

void CompletedBanner::on_timer(engine::World& world, int timer) {
  if (timer == 0 && core::globals(world).musica == 1) world.play_sound(kApplause, true);
  if (timer == 1) bucle_ = 1;
}

void CompletedBanner::on_step(engine::World&) {
  if (bucle_ == 1) breathe();
}

void CompletedBanner::breathe() {
  if (vel_ < kTopSpeed) vel_ += kSpeedUp;
  yscale = 1 + std::sin(dir_alto_) / 10;
  dir_alto_ += vel_;
  if (dir_alto_ > kPhaseWrap) dir_alto_ = 1;
  xscale = 1 + std::cos(dir_ancho_) / 16;
  dir_ancho_ += vel_;
  if (dir_ancho_ > kPhaseWrap) dir_ancho_ = 1;
}

void CompletedBanner::write_vars(engine::ValueWriter& out) const {
  out.number("bucle", bucle_);
  out.number("vel", vel_);
  out.number("dir_alto", dir_alto_);
  out.number("dir_ancho", dir_ancho_);
}

void JumpingGirl::on_create(engine::World&) {
  frame_speed = kGirlFrameSpeed;
}

void JumpingGirl::on_tap(engine::World& world, double, double) {
  world.stop_sound(kApplause);
  core::ir_a_room(world, core::kRoomMenu);
}

}  // namespace screens
