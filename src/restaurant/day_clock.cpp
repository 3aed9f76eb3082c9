#include "restaurant/day_clock.hpp"

#include "audio/sound_board.hpp"
#include "core/globals.hpp"
#include "core/names.hpp"
#include "engine/scene_geometry.hpp"
#include "engine/world.hpp"

namespace restaurant {

namespace {
constexpr int kClockHandDepth = 45;  // in front of the clock face
constexpr int kTurnSteps = 7200;
constexpr double kFullTurn = -360;  // angles grow counterclockwise
constexpr double kBannerX = 1054, kBannerY = engine::kSceneCentreY;
}  // namespace

void ClockHand::on_timer(engine::World& world, int timer) {
  const core::Globals& g = core::globals(world);
  if (timer == kStartTimer) {
    rotate(0, kFullTurn, kTurnSteps, engine::Ease::Linear);
    arm(kEndTimer, static_cast<int>(g.tiempo_dia));
  } else if (timer == kEndTimer) {
    // Read before this step's goal check runs: points that arrive now come too late.
    if (g.goal_reached == 0) world.create(core::kDayFailed, kBannerX, kBannerY);
    if (g.goal_reached == 1) world.create(core::kDayCompleted, kBannerX, kBannerY);
  }
}

void register_day_clock_kinds(engine::KindRegistry& kinds) {
  const auto hand = kinds.add<ClockHand>("aguja_reloj", "aguja_reloj", kClockHandDepth);
  kinds.makes(hand, {std::string(core::kDayFailed), std::string(core::kDayCompleted)});
}

}  // namespace restaurant
