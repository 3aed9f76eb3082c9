/*
 * Counts each key's requests in one window shared by all keys, restarted by the first call after
 * it ends.
 */
#include "server/rate_limit.hpp"

namespace server {

bool RateLimit::allow(const std::string& key, Clock::time_point now) {
  if (limit_ <= 0) return true;
  std::lock_guard lock(mutex_);
  if (now - window_start_ >= window_) {
    counts_.clear();
    window_start_ = now;
  }
  return ++counts_[key] <= limit_;
}

}  // namespace server
