/*
 * Hands replays from posting threads to a fixed set of workers through a bounded queue. A poster
 * queues a job and sleeps on that job's own signal until a verdict arrives or its wait runs out.
 * The pool's mutex guards the queue and the stop flag, each job's mutex its verdict and abandoned
 * flag, and neither is held while a replay runs.
 */
#include "server/verifier_pool.hpp"

namespace server {

// Shared by poster and worker, so it outlives whichever lets go first.
struct VerifierPool::Job {
  std::string replay;
  std::mutex mutex;
  std::condition_variable done_signal;
  std::optional<Verdict> verdict;
  bool abandoned = false;  // its poster stopped waiting: not worth running any more
};

VerifierPool::VerifierPool(Verifier verifier, int threads, size_t queue_limit)
    : verifier_(std::move(verifier)), queue_limit_(queue_limit) {
  const int n = threads < 1 ? 1 : threads;
  for (int i = 0; i < n; ++i) threads_.emplace_back([this] { work(); });
}

VerifierPool::~VerifierPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  ready_.notify_all();
  for (auto& t : threads_) t.join();
}

std::optional<Verdict> VerifierPool::verify(std::string replay, std::chrono::milliseconds wait) {
  auto job = std::make_shared<Job>();
  job->replay = std::move(replay);
  {
    std::lock_guard lock(mutex_);
    if (queue_.size() >= queue_limit_) return std::nullopt;
    queue_.push_back(job);
  }
  ready_.notify_one();
  std::unique_lock lock(job->mutex);
  if (!job->done_signal.wait_for(lock, wait, [&] { return job->verdict.has_value(); })) {
    job->abandoned = true;
    return std::nullopt;
  }
  return job->verdict;
}

void VerifierPool::work() {
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      // Stopping wins over a non-empty queue: jobs still waiting are dropped, while one already
      // running is finished before join returns.
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    {
      std::lock_guard lock(job->mutex);
      if (job->abandoned) continue;
    }
    Verdict verdict;
    try {
      verdict = verifier_(job->replay);
    } catch (const std::exception& e) {
      verdict = Verdict{};
      verdict.reason = std::string("the replay could not be run: ") + e.what();
    }
    {
      std::lock_guard lock(job->mutex);
      job->verdict = std::move(verdict);
    }
    job->done_signal.notify_one();
  }
}

}  // namespace server
