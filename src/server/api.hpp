#pragma once

#include <chrono>
#include <string>

#include "server/rate_limit.hpp"
#include "server/store.hpp"
#include "server/verdict_cache.hpp"
#include "server/verifier_pool.hpp"

namespace httplib {
class Server;
}

namespace server {

struct ApiLimits {
  long requests_per_minute = 600;  // each address and each player; 0: no limit
  std::chrono::milliseconds verify_wait{10000};
  long long board_max_limit = 100;
  size_t verdicts_kept = 4096;
};

// The JSON API under /api/v1, on any httplib server.
class Api {
 public:
  Api(Store& store, VerifierPool& verifier, ApiLimits limits);
  void install(httplib::Server& http);

 private:
  Store& store_;
  VerifierPool& verifier_;
  ApiLimits limits_;
  RateLimit by_address_;
  RateLimit by_player_;
  VerdictCache verdicts_;
};

}  // namespace server
