#pragma once

#include "engine/object.hpp"

namespace core {

// A picture that only stands in its scene.
class Decoration final : public engine::Object {
 public:
  void on_create(engine::World&) override { frame_speed = 0; }
};

}  // namespace core
