#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "server/verdict.hpp"

namespace server {

// Verdicts of the replay texts verified last, by content hash. A verdict depends on the text
// alone, so the same replay posted under many accounts (a shared practice day, a flood of
// copies) runs its day once.
class VerdictCache {
 public:
  explicit VerdictCache(size_t capacity) : capacity_(capacity) {}

  std::optional<Verdict> find(const std::string& hash);
  void keep(const std::string& hash, const Verdict& verdict);

 private:
  size_t capacity_;
  std::mutex mutex_;
  std::unordered_map<std::string, Verdict> verdicts_;
  std::deque<std::string> order_;  // oldest first
};

}  // namespace server
