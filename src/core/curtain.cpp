/*
 * The closing curtain slides down and changes the scene when its timer, armed by ir_a_room and not
 * here, runs out; the opening curtain arms its own timer and destroys itself once its slide is
 * over.
 */
#include "core/curtain.hpp"

#include "core/globals.hpp"
#include "engine/world.hpp"

namespace core {

void ClosingCurtain::on_create(engine::World&) {
  move(0, kCurtainRaisedY, 0, 0, kCurtainSlideSteps, engine::Ease::QuadOut);
}

void ClosingCurtain::on_timer(engine::World& world, int timer) {
  if (timer == kChangeTimer) world.goto_scene(static_cast<int>(globals(world).habitacion));
}

void OpeningCurtain::on_create(engine::World&) {
  move(0, 0, 0, kCurtainRaisedY, kCurtainSlideSteps, engine::Ease::QuadIn);
  arm(kGoneTimer, kCurtainSlideSteps);
}

void OpeningCurtain::on_timer(engine::World& world, int timer) {
  if (timer == kGoneTimer) world.destroy(this);
}

}  // namespace core
