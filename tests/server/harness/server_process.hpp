#pragma once

#include <sys/types.h>

#include <httplib.h>

#include <memory>
#include <string>
#include <vector>

namespace server_testing {

// The real trayrush-server, started on a free loopback port.
class ServerProcess {
 public:
  explicit ServerProcess(std::vector<std::string> arguments);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int port() const { return port_; }
  pid_t pid() const { return pid_; }
  std::unique_ptr<httplib::Client> client() const;
  // SIGKILL: no chance to finish anything.
  void kill_hard();
  // SIGTERM and the exit status.
  int stop();

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace server_testing
