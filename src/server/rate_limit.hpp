#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

// At most `limit` requests per key in each window. Keys are forgotten wholesale when a window
// ends, so an address is held in memory for one window at most and never written anywhere.
class RateLimit {
 public:
  using Clock = std::chrono::steady_clock;
  RateLimit(long limit, std::chrono::seconds window) : limit_(limit), window_(window) {}

  // false: the key has had its share of this window. A limit of 0 lets everything through.
  bool allow(const std::string& key, Clock::time_point now = Clock::now());

 private:
  long limit_;
  std::chrono::seconds window_;
  std::mutex mutex_;
  Clock::time_point window_start_{};
  std::unordered_map<std::string, long> counts_;
};

}  // namespace server
