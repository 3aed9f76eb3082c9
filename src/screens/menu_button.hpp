#pragma once

#include "engine/object.hpp"

namespace screens {

// `btn_menu`: straight back to the main menu, without the curtain.
class MenuButton final : public engine::Object {
 public:
  void on_tap(engine::World& world, double x, double y) override;
};

}  // namespace screens
