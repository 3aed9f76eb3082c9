#include "restaurant/pause.hpp"

#include "audio/sound_board.hpp"
#include "core/globals.hpp"
#include "engine/scene_geometry.hpp"
#include "restaurant/gate.hpp"

namespace restaurant {

namespace {
constexpr double kPanelX = engine::kSceneCentreX, kPanelY = engine::kSceneCentreY;

constexpr int kPauseButtonDepth = 10;
constexpr double kPauseButtonScale = 0.75;
constexpr int kPausePanelDepth = -60;
}  // namespace

// Money lying on a table does not hold the pause back: nothing about it changes while the floor
// is frozen, and a player would not expect it to refuse the button.
void press_pause(engine::World& world) {
  if (floor_taps_blocked(world)) return;
  core::Globals& g = core::globals(world);
  if (g.isPaused != 0) return;
  world.create("cartel_pausa", kPanelX, kPanelY);
  g.isPaused = 1;
  world.deactivate_all();
  world.activate(audio::kBoardKind);
  world.activate("cartel_pausa");
  audio::ask_board(world, audio::BoardCue::kStopMusic);
}

bool pause_available(const engine::World& world) {
  const engine::Object* button = world.first("btn_pausa");
  return button && button->active() && !floor_taps_blocked(world) &&
         core::globals(world).isPaused == 0;
}

// Drawn at three quarters; its finger-sized box is wider than the picture.
void PauseButton::on_create(engine::World&) {
  xscale = kPauseButtonScale;
  yscale = kPauseButtonScale;
}

void PauseButton::on_tap(engine::World& world, double, double) {
  press_pause(world);
}

void PausePanel::on_tap(engine::World& world, double, double) {
  world.activate_all();
  core::globals(world).isPaused = 0;
  audio::ask_board(world, audio::BoardCue::kDayMusic);
  world.destroy(this);
}

void register_pause_kinds(engine::KindRegistry& kinds) {
  const auto button = kinds.add<PauseButton>("btn_pausa", "btn_pausa", kPauseButtonDepth);
  kinds.makes(button, {"cartel_pausa"});
  // Placed 26 pixels in from the top left corner; its box fills a finger's square of the corner.
  kinds.taps_within(button, {-26, -26, engine::kFingerSize - 26, engine::kFingerSize - 26});
  kinds.add<PausePanel>("cartel_pausa", "cartel_pausa", kPausePanelDepth);
}

}  // namespace restaurant
