/*
 * Registers the clock hand and the three result banners under the names other code creates and
 * looks them up by; the banners' far lower depth puts them in front of the clock.
 */
#include "restaurant/area_kinds.hpp"
#include "restaurant/day_clock.hpp"
#include "restaurant/result_banners.hpp"

namespace restaurant {

namespace {
constexpr int kClockHandDepth = 45;  // in front of the clock face
constexpr int kBannerDepth = -50;
}  // namespace

void register_day_result_kinds(engine::KindRegistry& kinds) {
  kinds.add<ClockHand>("aguja_reloj", "aguja_reloj", kClockHandDepth);
  kinds.add<GoalFlash>("goal_reached", "goal_reached", kBannerDepth);
  kinds.add<LevelCompleted>("level_completed", "level_completed", kBannerDepth);
  kinds.add<LevelFailed>("level_failed", "level_failed", kBannerDepth);
}

}  // namespace restaurant
