/*
 * Starts a program with its stdout tied to a pipe, collects everything it writes, then waits for
 * it to end. The output is returned only if the child exits with status 0. Reading to the end must
 * come before waiting, because a child blocked on a full pipe would never exit.
 */
#include "subprocess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace soundgen {
namespace {

// posix_spawn wants mutable C strings; keep private copies alive for the call.
struct ArgVector {
  // Pointers are taken once storage is complete, and the closing null ends the list as argv
  // requires. They point into this object's storage, so it must outlive the spawn call.
  explicit ArgVector(const std::vector<std::string>& args) {
    for (const std::string& a : args) storage.emplace_back(a.begin(), a.end()).push_back('\0');
    for (std::vector<char>& s : storage) pointers.push_back(s.data());
    pointers.push_back(nullptr);
  }
  std::vector<std::vector<char>> storage;
  std::vector<char*> pointers;
};

std::vector<std::uint8_t> read_all(int fd) {
  std::vector<std::uint8_t> out;
  std::uint8_t chunk[1 << 16];
  for (;;) {
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got > 0) {
      out.insert(out.end(), chunk, chunk + got);
    } else if (got == 0 || errno != EINTR) {
      // Zero means every write end is closed; a read interrupted by a signal goes round again.
      return out;
    }
  }
}

}  // namespace

std::optional<std::vector<std::uint8_t>> capture_stdout(const std::vector<std::string>& args,
                                                        std::string& error) {
  if (args.empty()) {
    error = "nothing to run";
    return std::nullopt;
  }
  int fds[2];
  if (pipe(fds) != 0) {
    error = std::string("pipe: ") + std::strerror(errno);
    return std::nullopt;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // These actions run in the child in the order added: the write end must become stdout before its
  // original descriptor is closed.
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  // A program that reads stdin sees end of file at once instead of waiting for input.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  ArgVector argv(args);
  pid_t pid = 0;
  const int rc =
      posix_spawnp(&pid, argv.pointers[0], &actions, nullptr, argv.pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end must go, or read_all would never see end of file.
  close(fds[1]);
  // posix_spawnp returns its error code, so the message uses rc and not errno.
  if (rc != 0) {
    close(fds[0]);
    error =
        args[0] + (rc == ENOENT ? ": not found on PATH" : ": " + std::string(std::strerror(rc)));
    return std::nullopt;
  }
  std::vector<std::uint8_t> out = read_all(fds[0]);
  close(fds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      error = std::string("waitpid: ") + std::strerror(errno);
      return std::nullopt;
    }
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    // 127 is the conventional exit status when the child could not execute the program.
    const bool missing = WIFEXITED(status) && WEXITSTATUS(status) == 127;
    error = args[0] + (missing ? ": not found" : ": exited with an error");
    return std::nullopt;
  }
  return out;
}

}  // namespace soundgen
