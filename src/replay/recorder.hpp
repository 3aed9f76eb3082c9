#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/world.hpp"
#include "replay/day_start.hpp"
#include "replay/replay.hpp"

namespace replay {

// Records every day the world plays, from the floor's start to the step in which its result
// comes, and hands each finished day on. A day left before its result is let go.
class Recorder final : public engine::WorldWatcher {
 public:
  using DayDone = std::function<void(const Replay&)>;

  // Watches `world` from now until the recorder is destroyed, which must be before the world.
  Recorder(engine::World& world, DayDone done, SeedSource seeds = {});
  ~Recorder() override;
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // The game paused itself between two steps (its window lost the focus).
  void paused_between_steps();

  void entering(engine::World& world, int scene) override;
  void stepped(engine::World& world) override;
  bool recording() const { return day_.has_value(); }

 private:
  void add_step();

  engine::World& world_;
  DayDone done_;
  SeedSource seeds_;
  std::optional<Replay> day_;
  std::uint64_t entered_at_ = 0;
  // The result banners, looked up once: the recorder looks for them after every step.
  engine::KindId won_kind_, lost_kind_;
};

}  // namespace replay
