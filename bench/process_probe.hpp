// Runs a windowed program (the game, or the bare window that is its floor) as its own process,
// with the frame probe preloaded, and reads back what the probe and the kernel measured.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct ProbeSetup {
  std::vector<std::string> argv;                         // argv[0] is the program's path
  std::vector<std::pair<std::string, std::string>> env;  // set or replaced for the child
  bool quit_at_first_present = false;
  std::string taps;                                     // "X,Y@MS;X,Y@MS", after the first present
  std::optional<std::pair<double, double>> measure_ms;  // from, to, after the first present
  double timeout_s = 60;
};

struct ProbeRun {
  bool ok = false;
  std::string error;
  double launch_ms = 0;     // from the spawn to the end of the first present
  double cpu_s = 0;         // user + system CPU inside the measured span
  double measured_s = 0;    // the measured span's wall time
  double presents = 0;      // inside the measured span
  double peak_mib = 0;      // the whole run's peak resident memory, of it or a child it waited for
  double own_peak_mib = 0;  // its own alone, until the probe wrote its figures
  double total_cpu_s = 0;   // the whole run's user + system CPU
  std::string renderer;     // what presented, as the probe named it
  std::map<std::string, double> values;  // everything the probe wrote
};

ProbeRun run_probed(const ProbeSetup& setup);

// The programs the benchmarks compare, as built beside the benchmarks.
std::string game_binary();
std::string bare_window_binary();

// A fresh, empty folder for one run's saved game.
std::string fresh_data_dir(const std::string& name);

// An X server of its own for the X11 figures; empty display() when Xvfb cannot start.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  const std::string& display() const { return display_; }
  const std::string& error() const { return error_; }

 private:
  int pid_ = -1;
  std::string display_;
  std::string error_;
};

}  // namespace bench
