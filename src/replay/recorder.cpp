/*
 * Collects a day's inputs into a Replay while the world runs. entering starts a fresh one when a
 * valid day's floor begins, stepped appends what each step took, and the step that brings a result
 * banner and a result hands the day to the callback. Inputs are written before the step that took
 * them, the order in which the player feeds them back.
 */
#include "replay/recorder.hpp"

#include "core/day_table.hpp"
#include "core/globals.hpp"
#include "core/names.hpp"
#include "core/scene_flow.hpp"
#include "replay/rules.hpp"
#include "restaurant/result_banners.hpp"

namespace replay {

Recorder::Recorder(engine::World& world, DayDone done, SeedSource seeds)
    : world_(world),
      done_(std::move(done)),
      seeds_(std::move(seeds)),
      won_kind_(world.kind(core::kDayCompleted)),
      lost_kind_(world.kind(core::kDayFailed)) {
  world_.add_watcher(this);
}

Recorder::~Recorder() {
  world_.remove_watcher(this);
}

void Recorder::entering(engine::World& world, int scene) {
  day_.reset();  // a day left before its result is no replay
  if (scene != core::kRoomGame) return;
  const double nivel = core::globals(world).nivel;
  if (!core::is_day(nivel)) return;
  std::string ticket;
  if (seeds_) {
    const auto given = seeds_(static_cast<int>(nivel));
    if (given && given->seed != DaySeed{}) {
      // Set before read_day_start, so that the replay holds the seed the floor really plays on.
      world.random().set_state(given->seed);
      ticket = given->ticket;
    }
  }
  const DayStart start = read_day_start(world);
  Replay day;
  day.game_version = TRAYRUSH_VERSION;
  day.rules = kRulesVersion;
  day.day = start.day;
  day.seed = start.seed;
  day.first_object = start.first_object;
  day.sound_on = start.sound_on;
  day.ticket = std::move(ticket);
  day_ = std::move(day);
  // The step that changed the scene is the old scene's: the floor's own steps come after it.
  entered_at_ = world.steps();
}

void Recorder::stepped(engine::World& world) {
  if (!day_ || world.steps() == entered_at_) return;
  for (const auto& tap : world.taps_taken()) {
    day_->inputs.push_back({Input::Type::Tap, 0, tap.x, tap.y});
  }
  if (world.back_taken()) day_->inputs.push_back({Input::Type::Back, 0, 0, 0});
  add_step();
  // Without a banner the day goes on, so the result is not asked for.
  if (!world.exists(won_kind_) && !world.exists(lost_kind_)) return;
  const auto result = restaurant::day_result(world);
  if (!result) return;
  day_->points = result->points;
  day_->completed = result->completed;
  Replay finished = std::move(*day_);
  // Let go before the callback, so recording() is already false while it runs.
  day_.reset();
  if (done_) done_(finished);
}

void Recorder::paused_between_steps() {
  if (day_) day_->inputs.push_back({Input::Type::Pause, 0, 0, 0});
}

void Recorder::add_step() {
  auto& inputs = day_->inputs;
  // Steps with no other input between them share a line: three quiet ones make a single Step of 3.
  if (!inputs.empty() && inputs.back().type == Input::Type::Step) {
    ++inputs.back().steps;
  } else {
    inputs.push_back({Input::Type::Step, 1, 0, 0});
  }
}

}  // namespace replay
