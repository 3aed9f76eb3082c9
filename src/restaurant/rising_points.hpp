#pragma once

#include "core/globals.hpp"
#include "engine/object.hpp"

namespace restaurant {

// A points value that rises from where points were previewed, earned or lost, fades and goes.
// Two kinds share it, so that the one-at-a-time tests of the station preview and of the coins'
// total do not block each other.
class RisingPoints final : public engine::Object {
 public:
  void on_create(engine::World& world) override;
  void on_step(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
  void on_draw_end(engine::World& world) override;
  void write_vars(engine::ValueWriter& out) const override;

  double ppp = 0;  // set by the creator right after creating it
  double alfa = 1;
  double counter = 0;
};

}  // namespace restaurant
