#pragma once

#include "engine/object.hpp"

namespace screens {

// `cambiar_dia_desde_menu`: each tap moves on to the next day, 20 wrapping to 1, and shows it.
class DaySelector final : public engine::Object {
 public:
  void on_tap(engine::World& world, double x, double y) override;
  void on_draw_end(engine::World& world) override;
};

}  // namespace screens
