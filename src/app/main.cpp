#include "app/front_ends.hpp"
#include "app/options.hpp"

int main(int argc, char** argv) {
  app::Options options;
  if (const auto status = app::parse_options(argc, argv, options)) return *status;
  if (options.script) {
    return options.headless ? app::run_headless_script(options) : app::run_window_script(options);
  }
  return app::play_in_window(options);
}
