#pragma once

#include "engine/kind_registry.hpp"
#include "engine/object.hpp"
#include "engine/world.hpp"

namespace restaurant {

// What a tap on the pause button does: through the floor gate, and only while running, the
// whole floor stands still behind the pause panel. Losing the window's focus goes the same way.
void press_pause(engine::World& world);

// Whether the floor's pause button is there and would take a tap now.
bool pause_available(const engine::World& world);

class PauseButton final : public engine::Object {
 public:
  void on_create(engine::World& world) override;
  void on_tap(engine::World& world, double x, double y) override;
};

// Stands alone, with the sound board, while the floor is frozen; a tap anywhere on it resumes.
class PausePanel final : public engine::Object {
 public:
  void on_tap(engine::World& world, double x, double y) override;
};

// btn_pausa and cartel_pausa
void register_pause_kinds(engine::KindRegistry& kinds);

}  // namespace restaurant
