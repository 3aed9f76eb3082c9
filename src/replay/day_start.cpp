/*
 * Reads how a floor begins and puts a world back onto such a beginning. read_day_start and
 * start_of both build a DayStart, one from a live world, the other from a replay. start_day
 * applies it in two parts: day and sound go into the globals before the scene starts, while the
 * seed, object id and open screen wait for a temporary watcher.
 */
#include "replay/day_start.hpp"

#include "core/globals.hpp"
#include "core/scene_flow.hpp"

namespace replay {

namespace {
// Sets the floor's own start as the floor begins, then lets go.
class StartOnce final : public engine::WorldWatcher {
 public:
  explicit StartOnce(const DayStart& start) : start_(start) {}
  void entering(engine::World& world, int scene) override {
    if (scene != core::kRoomGame) return;
    world.set_next_object_id(start_.first_object);
    world.random().set_state(start_.seed);
    if (start_.screen) world.open_overlay(overlay_of(*start_.screen));
  }

 private:
  static engine::Overlay overlay_of(const OpenScreen& screen) {
    engine::Overlay overlay;
    overlay.name = screen.name;
    overlay.close_on_any_tap = screen.any_tap_closes;
    for (const auto& b : screen.buttons)
      overlay.buttons.push_back({b.left, b.top, b.right, b.bottom, ""});
    return overlay;
  }

  // Held by reference, so the DayStart must outlive the watcher.
  const DayStart& start_;
};
}  // namespace

DayStart read_day_start(engine::World& world) {
  const core::Globals& g = core::globals(world);
  DayStart start;
  start.day = static_cast<int>(g.nivel);
  start.seed = world.random().state();
  start.first_object = world.next_object_id();
  // Any value of musica but 1 reads as off, and start_day writes back just 1 or 0.
  start.sound_on = g.musica == 1;
  if (const auto& overlay = world.overlay()) {
    OpenScreen screen;
    screen.name = overlay->name;
    screen.any_tap_closes = overlay->close_on_any_tap;
    for (const auto& b : overlay->buttons)
      screen.buttons.push_back({b.left, b.top, b.right, b.bottom});
    start.screen = std::move(screen);
  }
  return start;
}

DayStart start_of(const Replay& replay) {
  DayStart start;
  start.day = replay.day;
  start.seed = replay.seed;
  start.first_object = replay.first_object;
  start.sound_on = replay.sound_on;
  start.screen = replay.screen;
  start.ticket = replay.ticket;
  return start;
}

void start_day(engine::World& world, const DayStart& start) {
  core::Globals& g = core::globals(world);
  g.nivel = start.day;
  g.musica = start.sound_on ? 1 : 0;
  StartOnce once(start);
  world.add_watcher(&once);
  world.start("room_game");
  // The floor must have been entered inside start(), since the watcher is a local and is taken off
  // here.
  world.remove_watcher(&once);
}

}  // namespace replay
