/*
 * A bounded map behind one mutex: entries leave in the order they were first kept, and a lookup
 * does not renew them.
 */
#include "server/verdict_cache.hpp"

namespace server {

std::optional<Verdict> VerdictCache::find(const std::string& hash) {
  std::lock_guard lock(mutex_);
  const auto found = verdicts_.find(hash);
  if (found == verdicts_.end()) return std::nullopt;
  return found->second;
}

void VerdictCache::keep(const std::string& hash, const Verdict& verdict) {
  if (capacity_ == 0) return;
  std::lock_guard lock(mutex_);
  // A hash already held keeps its verdict and place, so order_ names each key once.
  if (!verdicts_.emplace(hash, verdict).second) return;
  order_.push_back(hash);
  while (order_.size() > capacity_) {
    verdicts_.erase(order_.front());
    order_.pop_front();
  }
}

}  // namespace server
