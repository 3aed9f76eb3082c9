/*
 * Runs the game-completed celebration. The banner grows from nothing, and its two timers start the
 * applause at 105 and the breathing at 150; the girl's tap silences the applause and leaves for
 * the menu.
 */
#include "screens/completed.hpp"

#include "audio/sound_board.hpp"

#include "core/scene_flow.hpp"

namespace screens {

namespace {
constexpr const char* kApplause = "aplausos_largos_game_completed";
// Jumps about one and a half times a second.
constexpr double kGirlFrameSpeed = 0.2;
}  // namespace

void CompletedBanner::on_create(engine::World&) {
  bucle_ = 0;
  xscale = 0;
  yscale = 0;
  scale(0, 0, 1, 1, 30, engine::Ease::Pop, 90);
  arm(kApplauseTimer, 105);
  arm(kLoopTimer, 150);
}

void CompletedBanner::on_timer(engine::World& world, int timer) {
  if (timer == kApplauseTimer) audio::play_cue(world, kApplause, true);
  if (timer == kLoopTimer) bucle_ = 1;
}

void CompletedBanner::on_step(engine::World&) {
  // Breathing writes both scales outright on each step, so it is held back until the loop timer
  // sets bucle_, or it would override the pop-in.
  if (bucle_ == 1) breathing_.step(*this);
}

void CompletedBanner::write_vars(engine::ValueWriter& out) const {
  out.number("bucle", bucle_);
  breathing_.write_vars(out);
}

void JumpingGirl::on_create(engine::World&) {
  frame_speed = kGirlFrameSpeed;
}

void JumpingGirl::on_tap(engine::World& world, double, double) {
  world.stop_sound(kApplause);
  core::ir_a_room(world, core::kRoomMenu);
}

}  // namespace screens
