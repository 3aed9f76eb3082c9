#pragma once

#include <optional>
#include <string>

namespace server {

struct Options {
  std::string db = "sqlite:trayrush-server.db";
  std::string host = "127.0.0.1";
  int port = 8080;  // 0 picks a free one
  std::string web;
  long rate_limit = 600;
  int verifiers = 0;                        // 0: one per core
  int http_threads = 0;                     // 0: enough for many kept-alive connections
  long long max_body = 1024 * 1024 + 4096;  // the longest replay and a little
  long long ticket_lifetime = 7 * 24 * 3600;
  long long verify_wait_ms = 10000;
  long long verdict_cache = 4096;
};

// The options of a command line, or nullopt after printing help, a version or an error (the
// status to exit with is in `status`).
std::optional<Options> parse_options(int argc, char** argv, int& status);

}  // namespace server
