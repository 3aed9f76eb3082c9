#pragma once

#include "engine/animation.hpp"
#include "engine/object.hpp"

namespace screens {

// The loop the banknotes travel: a zig-zag fall across the scene, out at the bottom right and
// back to the start above the top edge, out of sight.
engine::Path banknote_path();

// A banknote that waits above the scene for its own while, then loops the path for ever.
class Banknote final : public engine::Object {
 public:
  static constexpr int kFallTimer = 0;
  void on_create(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;

 private:
  engine::Path path_ = banknote_path();
};

}  // namespace screens
