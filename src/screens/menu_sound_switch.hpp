#pragma once

#include "engine/object.hpp"

namespace screens {

// `btn_musica`: turns every sound on or off and keeps the choice. While on it twitches at
// random moments; while off it rests small.
class SoundSwitch final : public engine::Object {
 public:
  void on_create(engine::World& world) override;
  void on_step(engine::World& world) override;
  void on_tap(engine::World& world, double x, double y) override;
  void write_vars(engine::ValueWriter& out) const override;

 private:
  void show(double on);

  double act = 0;
  double sig = 0;
  double sonando = 0;
};

}  // namespace screens
