#pragma once

#include "engine/kind_registry.hpp"
#include "engine/object.hpp"

namespace restaurant {

// cara_enfadada: swells, rises and goes over a customer who got the wrong order.
class AngryFace final : public engine::Object {
 public:
  static constexpr int kGoneTimer = 0;
  void on_create(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
};

void register_angry_face_kinds(engine::KindRegistry& kinds);

}  // namespace restaurant
