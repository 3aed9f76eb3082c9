/*
 * Runs a program under the preloaded frame probe and turns the figures it leaves in a temporary
 * file, together with the kernel's resource usage, into a ProbeRun. run_probed builds the child's
 * environment, spawns it, polls until it ends or times out, then reads the file and checks the
 * result step by step; ok is set only at the very end. VirtualDisplay starts an Xvfb server for as
 * long as the object lives, and its display name can be passed to a run through the setup's
 * environment.
 */
#include "process_probe.hpp"

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

extern char** environ;

namespace bench {

namespace {

double monotonic_s() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Wanted names replace inherited ones instead of joining them: with LD_PRELOAD already set in the
// parent, that entry is dropped and only the probe's path is passed, so the child never sees the
// name twice on that account.
std::vector<std::string> child_environment(const ProbeSetup& setup, const std::string& out) {
  std::vector<std::pair<std::string, std::string>> wanted = setup.env;
  wanted.emplace_back("LD_PRELOAD", TRAYRUSH_FRAME_PROBE);
  wanted.emplace_back("FRAME_PROBE_OUT", out);
  if (setup.quit_at_first_present) wanted.emplace_back("FRAME_PROBE_QUIT_AT_FIRST_PRESENT", "1");
  if (!setup.taps.empty()) wanted.emplace_back("FRAME_PROBE_TAPS", setup.taps);
  if (setup.measure_ms) {
    wanted.emplace_back("FRAME_PROBE_MEASURE", std::to_string(setup.measure_ms->first) + "," +
                                                   std::to_string(setup.measure_ms->second));
  }
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string key = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const auto& [name, value] : wanted) replaced = replaced || name == key;
    if (!replaced) env.push_back(entry);
  }
  for (const auto& [name, value] : wanted) env.push_back(name + "=" + value);
  return env;
}

// The pointers borrow the strings' storage, so the vector must outlive the spawn and stay
// unchanged until then. The closing null is the end mark posix_spawn needs.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (auto& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// The probe's figures, and the one line that is a name rather than a figure.
std::map<std::string, double> read_values(const std::string& file, std::string& renderer) {
  std::map<std::string, double> values;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const auto eq = line.find('=');
    // A missing file gives an empty map, which run_probed later reports as a run without a frame.
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    if (key == "renderer") {
      renderer = line.substr(eq + 1);
    } else {
      values[key] = std::strtod(line.c_str() + eq + 1, nullptr);
    }
  }
  return values;
}

double seconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

}  // namespace

ProbeRun run_probed(const ProbeSetup& setup) {
  ProbeRun run;
  const auto out = std::filesystem::temp_directory_path() /
                   ("trayrush-probe-" + std::to_string(getpid()) + ".txt");
  // The name depends only on this process's id, so successive runs share it; a leftover file could
  // pass for this run's figures.
  std::filesystem::remove(out);
  std::vector<std::string> argv = setup.argv;
  std::vector<std::string> env = child_environment(setup, out.string());
  auto argv_p = pointers(argv);
  auto env_p = pointers(env);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  // The probe stamps its first present with CLOCK_MONOTONIC too, which is what lets the two
  // processes' times be subtracted.
  const double spawned = monotonic_s();
  const int failed = posix_spawn(&pid, argv_p[0], &files, nullptr, argv_p.data(), env_p.data());
  posix_spawn_file_actions_destroy(&files);
  if (failed != 0) {
    run.error = "cannot start " + argv[0] + ": " + std::strerror(failed);
    return run;
  }
  int status = 0;
  rusage usage{};
  // Polls without blocking so that the timeout can be checked. The 2 ms sleep does not blur
  // launch_ms, which comes from the probe's own time stamp.
  for (;;) {
    const pid_t done = wait4(pid, &status, WNOHANG, &usage);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) {
      run.error = std::string("wait failed: ") + std::strerror(errno);
      return run;
    }
    if (monotonic_s() - spawned > setup.timeout_s) {
      kill(pid, SIGKILL);
      // Reaps the killed child, which would otherwise stay a zombie.
      wait4(pid, &status, 0, &usage);
      run.error = argv[0] + " did not finish in time";
      return run;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  run.values = read_values(out.string(), run.renderer);
  std::filesystem::remove(out);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    // This is the raw wait status, not the exit code: an exit with 3 shows as 768.
    run.error = argv[0] + " failed (status " + std::to_string(status) + ")";
    return run;
  }
  const auto first = run.values.find("first_present_s");
  if (first == run.values.end() || first->second <= 0) {
    run.error = argv[0] + " never presented a frame";
    return run;
  }
  // For example, a spawn at 100.00 s and a first present at 100.25 s give 250 ms.
  run.launch_ms = (first->second - spawned) * 1e3;
  if (setup.measure_ms) {
    if (!run.values.count("measured_s")) {
      run.error = argv[0] + " ended before the measured span did";
      return run;
    }
    run.measured_s = run.values["measured_s"];
    run.cpu_s = run.values["measured_cpu_s"];
    run.presents = run.values["measured_presents"];
  }
  // wait4's peak is the largest single process among the child and the descendants it waited for,
  // not their sum; own_peak_kib covers the child alone, up to the moment the probe wrote it.
  run.peak_mib = static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports KiB
  run.own_peak_mib = run.values["own_peak_kib"] / 1024.0;
  run.total_cpu_s = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  run.ok = true;
  return run;
}

std::string game_binary() {
  return TRAYRUSH_BINARY;
}
std::string bare_window_binary() {
  return TRAYRUSH_BARE_WINDOW;
}

// Empties the directory on each call, so a path handed out earlier under the same name loses its
// contents.
std::string fresh_data_dir(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() / ("trayrush-bench-" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

// Xvfb picks a free display itself and writes its number and a newline to the inherited pipe end;
// "99" becomes ":99". Waiting for that line also means the server is ready for clients.
VirtualDisplay::VirtualDisplay() {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) {
    error_ = "no pipe for Xvfb";
    return;
  }
  std::string fd = std::to_string(pipe_fds[1]);
  std::vector<std::string> argv = {"/usr/bin/Xvfb", "-displayfd", fd,   "-screen", "0",
                                   "1280x800x24",   "-nolisten",  "tcp"};
  auto argv_p = pointers(argv);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addclose(&files, pipe_fds[0]);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, argv_p[0], &files, nullptr, argv_p.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // While the parent held this end open, the read below would never see end of file if Xvfb died
  // without writing.
  close(pipe_fds[1]);
  if (failed != 0) {
    close(pipe_fds[0]);
    error_ = "Xvfb is not installed (apt-get install xvfb)";
    return;
  }
  // Stored before the number is read, so the destructor also stops a server that reported nothing.
  pid_ = pid;
  std::string number;
  char c = 0;
  while (read(pipe_fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipe_fds[0]);
  if (number.empty()) {
    error_ = "Xvfb did not start";
    return;
  }
  display_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
  // kill with zero or a negative pid would signal a whole group of processes.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
}

}  // namespace bench
