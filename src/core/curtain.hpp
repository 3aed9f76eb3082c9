#pragma once

#include "engine/object.hpp"

namespace core {

inline constexpr double kCurtainRaisedY = -480;  // the picture lies wholly above the scene
inline constexpr int kCurtainSlideSteps = 30;
inline constexpr int kCurtainChangeSteps = 80;  // from the call to the change of scene
inline constexpr int kCurtainDepth = -10000;

// `fade_in`: slides down over the old scene; when its timer 0 runs out the game goes to the
// scene waiting in `habitacion`.
class ClosingCurtain final : public engine::Object {
 public:
  static constexpr int kChangeTimer = 0;
  void on_create(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
};

// `fade_out`: stands over a scene from its start and slides up and away.
class OpeningCurtain final : public engine::Object {
 public:
  static constexpr int kGoneTimer = 0;
  void on_create(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
};

}  // namespace core
