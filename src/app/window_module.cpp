/*
 * Runs the script when the options hold one, otherwise live play, and hands back its exit code.
 */
#include "app/window_module.hpp"

#include "app/front_ends.hpp"

extern "C" int trayrush_window_main(const app::Options* options) {
  return options->script ? app::run_window_script(*options) : app::play_in_window(*options);
}
