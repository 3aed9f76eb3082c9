/*
 * Starts a child program with its three standard streams on pipes, then feeds its input and
 * gathers both outputs in one poll loop. Doing all three together keeps either side from blocking
 * on a full pipe. The loop ends when both outputs close or the deadline passes, and the child is
 * then reaped for its status.
 */
#include "support/run_program.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

extern char** environ;

namespace testing_support {

namespace {
// An entry in setup.env replaces the inherited variable, and one without a value removes it.
// Inherited A=1, B=1, C=1 with A unset and B set to 2 gives C=1, B=2.
std::vector<std::string> environment_for(const ProgramSetup& setup) {
  std::vector<std::string> out;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    const auto name = text.substr(0, text.find('='));
    if (!setup.env.count(name)) out.push_back(text);
  }
  for (const auto& [name, value] : setup.env) {
    if (value) out.push_back(name + "=" + *value);
  }
  return out;
}

// The pointers reach into texts, which must outlive them unchanged. The closing null is what
// execve needs to find the end.
std::vector<char*> pointers_to(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (auto& t : texts) out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}
}  // namespace

// The first argument must be a path, as execve does not search PATH. If the pipes or the fork
// fail, the run comes back as first constructed.
ProgramRun run_program(const std::vector<std::string>& argv, const ProgramSetup& setup) {
  ProgramRun run;
  std::vector<std::string> args = argv;
  // Everything that allocates is built before the fork, so the child has only system calls left to
  // make.
  std::vector<std::string> env = environment_for(setup);
  auto arg_pointers = pointers_to(args);
  auto env_pointers = pointers_to(env);
  const std::string folder = setup.folder ? setup.folder->string() : "";

  int in[2], out[2], err[2];
  // Close-on-exec drops the child's spare pipe ends; holding its own write end of the input, it
  // would never see end of file. The copies made by dup2 stay open.
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    return run;
  }
  // A program that ends before reading all its input must not take the caller with it.
  ::signal(SIGPIPE, SIG_IGN);
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.
    ::signal(SIGPIPE, SIG_DFL);
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(127);
    ::execve(arg_pointers[0], arg_pointers.data(), env_pointers.data());
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  if (pid < 0) {
    ::close(in[1]);
    ::close(out[0]);
    ::close(err[0]);
    return run;
  }
  ::fcntl(in[1], F_SETFL, O_NONBLOCK);
  // Counts the input bytes already sent, as a non-blocking write may take only part of them.
  size_t written = 0;
  int to_child = in[1];
  if (setup.input.empty()) {
    ::close(to_child);
    to_child = -1;
  }
  int from_child[2] = {out[0], err[0]};
  std::string* sinks[2] = {&run.out, &run.err};
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(setup.timeout_seconds);
  while (from_child[0] >= 0 || from_child[1] >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      run.timed_out = true;
      ::kill(pid, SIGKILL);
      break;
    }
    // poll skips negative descriptors, so a closed stream simply drops out.
    pollfd fds[3] = {
        {from_child[0], POLLIN, 0}, {from_child[1], POLLIN, 0}, {to_child, POLLOUT, 0}};
    if (::poll(fds, 3, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
    for (int i = 0; i < 2; ++i) {
      if (from_child[i] < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[65536];
      const ssize_t n = ::read(from_child[i], buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        ::close(from_child[i]);
        from_child[i] = -1;
      }
    }
    if (to_child >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t n =
          ::write(to_child, setup.input.data() + written, setup.input.size() - written);
      if (n > 0) written += static_cast<size_t>(n);
      // A full pipe or an interrupt is tried again; other errors, such as the child closing its
      // input, end the feeding.
      if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == setup.input.size()) {
        ::close(to_child);
        to_child = -1;
      }
    }
  }
  for (int fd : {to_child, from_child[0], from_child[1]}) {
    if (fd >= 0) ::close(fd);
  }
  int raw = 0;
  while (::waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
  }
  // A timeout or death by signal gives -1.
  run.status = !run.timed_out && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

}  // namespace testing_support
