#pragma once

#include "engine/object.hpp"

namespace core {

// The boot scene's working object: prepares the device, reads the saved values, fills the
// constant tables and, 210 steps later, opens the main menu.
class Vars final : public engine::Object {
 public:
  static constexpr int kMenuTimer = 1;
  void on_create(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
};

inline constexpr int kBootSteps = 210;

}  // namespace core
