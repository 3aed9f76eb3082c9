// The native program loads its window front ends only when it opens a window, so that a headless
// run never starts SDL and the libraries it brings.
#include <dlfcn.h>

#include <array>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/front_ends.hpp"
#include "app/module_file.hpp"
#include "app/window_module.hpp"

namespace app {

namespace fs = std::filesystem;

int run_with_window(const Options& options) {
  // The running program's own file, whatever the command line or the current folder say: the
  // module is looked for only where the game was built or installed, never on a search path.
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (ec) {
    std::cerr << "trayrush: cannot find the program's own folder (" << ec.message()
              << "): no window; --headless --script FILE plays without one\n";
    return 1;
  }
  const fs::path dir = program.parent_path();
  const std::array<fs::path, 2> places = {
      dir / TRAYRUSH_WINDOW_MODULE,  // the build tree
      (dir / TRAYRUSH_MODULE_FROM_BIN / TRAYRUSH_WINDOW_MODULE).lexically_normal()};
  for (const fs::path& path : places) {
    if (!fs::is_regular_file(path, ec)) continue;
    if (const std::string fault = module_file_fault(path); !fault.empty()) {
      std::cerr << "trayrush: cannot load the window part of the game: " << path.string() << " is "
                << fault
                << ": install the game again; --headless --script FILE plays without one\n";
      return 1;
    }
    // Kept for the whole run: SDL's threads and exit handlers live in it. Global, so that SDL is
    // found as if the program linked it (a tool preloaded to wrap its calls finds the real ones).
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!module) {
      std::cerr << "trayrush: cannot load the window part of the game: " << dlerror() << '\n';
      return 1;
    }
    const auto entry = reinterpret_cast<WindowMain>(dlsym(module, kWindowMainName));
    if (!entry) {
      std::cerr << "trayrush: " << path.string() << " is not the game's window part\n";
      return 1;
    }
    return entry(&options);
  }
  std::cerr << "trayrush: the window part of the game is missing (looked for " << places[0].string()
            << " and " << places[1].string()
            << "): no window; --headless --script FILE plays without one\n";
  return 1;
}

}  // namespace app
