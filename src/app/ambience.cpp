/*
 * Compares the state each step wants with the one last asked for, and calls the device only when
 * they differ.
 */
#include "app/ambience.hpp"

#include "core/globals.hpp"
#include "core/names.hpp"

namespace app {

void Ambience::after_step(const engine::World& world, platform::Audio& audio) {
  const bool wanted = core::globals(world).musica == 1 && world.exists(core::kDayFailed);
  if (wanted == on_) return;
  on_ = wanted;
  if (wanted) {
    audio.play(kStem, true);
  } else {
    audio.stop(kStem);
  }
}

}  // namespace app
