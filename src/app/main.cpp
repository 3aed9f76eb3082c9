/*
 * Parses the options and picks one front end; a headless replay must be tested before plain
 * headless, which would otherwise take it.
 */
#include "app/front_ends.hpp"
#include "app/options.hpp"

int main(int argc, char** argv) {
  app::Options options;
  if (const auto status = app::parse_options(argc, argv, options)) return *status;
  if (options.verify) return app::run_verify(options);
  if (options.replay && options.headless) return app::run_replay_script(options);
  if (options.headless) return app::run_headless_script(options);
  return app::run_with_window(options);
}
