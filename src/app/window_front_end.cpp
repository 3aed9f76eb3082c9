#include <iostream>

#include "app/front_ends.hpp"

namespace app {

int run_window_script(const Options&) {
  std::cerr << "trayrush: the window is not built yet\n";
  return 1;
}

int play_in_window(const Options&) {
  std::cerr << "trayrush: the window is not built yet\n";
  return 1;
}

}  // namespace app
