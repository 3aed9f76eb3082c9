/*
 * Runs the server binary as a child process and learns its port from what it prints. The
 * constructor forks, then blocks until a full line arrives, the output ends or the deadline
 * passes. Afterwards pid_ tells whether a child is still owned: stop and kill_hard both reap it
 * and set pid_ to -1, so a second call does nothing.
 */
#include "harness/server_process.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace server_testing {

namespace {

constexpr int kStartMs = 20000;

}  // namespace

ServerProcess::ServerProcess(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), TRAYRUSH_SERVER);
  arguments.emplace_back("--listen");
  // Port 0 lets the system choose, so servers running side by side do not collide.
  arguments.emplace_back("127.0.0.1:0");
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork");
  if (pid_ == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only if execv fails; _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(127);
  }
  // While the parent held this end open, read would never report end of file after the child
  // exits.
  close(out[1]);
  // The first line names the port the server took.
  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartMs);
  while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    pollfd p{out[0], POLLIN, 0};
    // Waiting in 100 ms slices lets the loop recheck the deadline while the server is silent.
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[256];
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    line.append(buffer, static_cast<size_t>(n));
  }
  close(out[0]);
  const size_t at = line.find("127.0.0.1:");
  if (at == std::string::npos) {
    kill_hard();
    throw std::runtime_error("trayrush-server did not start: " + line);
  }
  port_ = std::stoi(line.substr(at + 10));
}

ServerProcess::~ServerProcess() {
  if (pid_ > 0) stop();
}

std::unique_ptr<httplib::Client> ServerProcess::client() const {
  auto c = std::make_unique<httplib::Client>("127.0.0.1", port_);
  c->set_read_timeout(30, 0);
  c->set_keep_alive(true);
  c->set_tcp_nodelay(true);
  return c;
}

void ServerProcess::kill_hard() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

int ServerProcess::stop() {
  if (pid_ <= 0) return -1;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  // Death by a signal follows the shell's convention: SIGTERM, 15, gives 143.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace server_testing
