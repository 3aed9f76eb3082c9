#pragma once

#include "engine/object.hpp"

namespace core {

// `vk_back`: the device back key quits from the menu and leads back to it from anywhere else.
class BackKey final : public engine::Object {
 public:
  void on_step(engine::World& world) override;
};

}  // namespace core
