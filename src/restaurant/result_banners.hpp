#pragma once

#include <optional>

#include "engine/kind_registry.hpp"
#include "engine/object.hpp"
#include "engine/world.hpp"

namespace restaurant {

// The day won: the game moves on to the next day, the progress is saved and posted, and a tap
// on the banner at rest leads to the next scene.
class LevelCompleted final : public engine::Object {
 public:
  static constexpr int kLeaveTimer = 0;  // slid away: the next scene
  static constexpr int kApplauseTimer = 1;
  void on_create(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
  void on_tap(engine::World& world, double x, double y) override;
  void write_vars(engine::ValueWriter& out) const override;

  double game_over = 0;   // 1 once the last day is completed
  double day_points = 0;  // the score the total took
};

// The day lost: nothing changes, and a tap on the banner at rest plays the same day again.
class LevelFailed final : public engine::Object {
 public:
  static constexpr int kStopMusicTimer = 0;
  static constexpr int kLeaveTimer = 1;  // slid away: the day again
  void on_create(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
  void on_tap(engine::World& world, double x, double y) override;

  double day_points = 0;  // the score when the time was up
};

// How the day ended, once a banner says it: the points as they stood at that moment (the score
// goes on counting in what was still on its way).
struct DayResult {
  bool completed = false;
  double points = 0;
};
std::optional<DayResult> day_result(const engine::World& world);

void register_result_banner_kinds(engine::KindRegistry& kinds);

}  // namespace restaurant
