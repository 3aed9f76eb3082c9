/*
 * Runs a face's short life: fade, growth and the timer that destroys it all start at creation and
 * share one length.
 */
#include "restaurant/angry_face.hpp"

#include "engine/world.hpp"

namespace restaurant {

namespace {
constexpr int kAngryFaceDepth = 20;
constexpr int kLife = 60;
}  // namespace

void AngryFace::on_create(engine::World&) {
  fade(0.5, 1, kLife, engine::Ease::Linear);
  scale(0.5, 0.5, 1.5, 1.5, kLife, engine::Ease::Linear);
  // Negative is upwards: at 1 a step it climbs about 60 over its life.
  vspeed = -1;
  arm(kGoneTimer, kLife);
}

void AngryFace::on_timer(engine::World& world, int timer) {
  if (timer == kGoneTimer) world.destroy(this);
}

void register_angry_face_kinds(engine::KindRegistry& kinds) {
  kinds.add<AngryFace>("cara_enfadada", "cara_enfadada", kAngryFaceDepth);
}

}  // namespace restaurant
