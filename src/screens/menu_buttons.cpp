#include "screens/menu_buttons.hpp"

#include "engine/world.hpp"
#include "screens/menu_play.hpp"
#include "screens/menu_pop_in.hpp"
#include "screens/platform_screens.hpp"

namespace screens {

namespace {
void click(engine::World& world) {
  world.arm("btn_play", kClickTimer, 1);
}

void cling_on_time(engine::World& world, int timer) {
  if (timer == kClingTimer) cling(world);
}

// The leaderboard button pops in over the achievements button: a screen opened by this very tap
// takes the rest of it, as it takes every later one.
bool screen_open(const engine::World& world) {
  return world.overlay().has_value();
}
}  // namespace

void ExitButton::on_create(engine::World&) {
  schedule_pop_in(*this);
}
void ExitButton::on_timer(engine::World& world, int timer) {
  cling_on_time(world, timer);
}
void ExitButton::on_tap(engine::World& world, double, double) {
  click(world);
  world.quit();
}

void AchievementsButton::on_create(engine::World&) {
  schedule_pop_in(*this);
}
void AchievementsButton::on_timer(engine::World& world, int timer) {
  cling_on_time(world, timer);
}
void AchievementsButton::on_tap(engine::World& world, double, double) {
  if (screen_open(world)) return;
  click(world);
  if (world.services_available()) show_achievements(world);
}

void LeaderboardButton::on_create(engine::World&) {
  schedule_pop_in(*this);
}
void LeaderboardButton::on_timer(engine::World& world, int timer) {
  cling_on_time(world, timer);
}
void LeaderboardButton::on_tap(engine::World& world, double, double) {
  if (screen_open(world)) return;
  click(world);
  if (world.services_available()) show_leaderboards(world);
}

}  // namespace screens
