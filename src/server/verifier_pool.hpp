#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/verdict.hpp"

namespace server {

// Verification runs on its own threads, one per core by default, so that a burst of posts keeps
// the board's reads answered and never runs more days at once than there are cores.
class VerifierPool {
 public:
  VerifierPool(Verifier verifier, int threads, size_t queue_limit);
  ~VerifierPool();
  VerifierPool(const VerifierPool&) = delete;
  VerifierPool& operator=(const VerifierPool&) = delete;

  // nullopt when the queue is full or the verdict takes longer than `wait`.
  std::optional<Verdict> verify(std::string replay, std::chrono::milliseconds wait);

 private:
  struct Job;
  void work();

  Verifier verifier_;
  size_t queue_limit_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::shared_ptr<Job>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace server
