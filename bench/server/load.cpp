/*
 * Drives a request callback from several threads and reports throughput and latency percentiles.
 * One driver sends the next request as soon as a worker is free, the other keeps to a timetable.
 * In both, workers gather latencies privately and merge them under a mutex as they finish, and the
 * summary is taken after every thread has joined.
 */
#include "load.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace server_bench {

namespace {

using Clock = std::chrono::steady_clock;

LoadResult summary(std::vector<double>& latencies, long failures, double seconds) {
  LoadResult r;
  r.requests = static_cast<long>(latencies.size());
  r.failures = failures;
  r.per_second = seconds > 0 ? static_cast<double>(latencies.size()) / seconds : 0;
  if (latencies.empty()) return r;
  std::sort(latencies.begin(), latencies.end());
  // The index is cut down and capped at the last element: with 10 samples, p50 reads index 5, the
  // sixth smallest.
  auto at = [&](double q) {
    return latencies[std::min(latencies.size() - 1,
                              static_cast<size_t>(q * static_cast<double>(latencies.size())))];
  };
  r.p50_ms = at(0.50);
  r.p99_ms = at(0.99);
  return r;
}

double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

}  // namespace

LoadResult closed_loop(int workers, long total, const Request& request) {
  std::mutex mutex;
  std::vector<double> latencies;
  std::atomic<long> next{0}, failures{0};
  const auto start = Clock::now();
  std::vector<std::thread> threads;
  for (int w = 0; w < workers; ++w) {
    threads.emplace_back([&, w] {
      std::vector<double> mine;
      // The shared counter hands out each number below the total once, so faster workers take
      // more.
      for (long n = next++; n < total; n = next++) {
        const auto t = Clock::now();
        if (!request(w, n)) ++failures;
        mine.push_back(ms_since(t));
      }
      std::lock_guard lock(mutex);
      latencies.insert(latencies.end(), mine.begin(), mine.end());
    });
  }
  for (auto& t : threads) t.join();
  return summary(latencies, failures, ms_since(start) / 1000);
}

LoadResult open_loop(int workers, double rate, std::chrono::milliseconds duration,
                     const Request& request) {
  std::mutex mutex;
  std::vector<double> latencies;
  std::atomic<long> failures{0};
  const auto start = Clock::now() + std::chrono::milliseconds(20);
  // Each worker's own spacing: 4 workers at 200 a second wait 20 ms apiece, and offsets of 0, 5,
  // 10 and 15 ms put one request every 5 ms.
  const auto gap = std::chrono::duration<double>(static_cast<double>(workers) / rate);
  std::vector<std::thread> threads;
  for (int w = 0; w < workers; ++w) {
    threads.emplace_back([&, w] {
      std::vector<double> mine;
      const auto offset = gap * (static_cast<double>(w) / workers);
      for (long n = 0;; ++n) {
        const auto due = start + std::chrono::duration_cast<Clock::duration>(
                                     offset + gap * static_cast<double>(n));
        if (due - start >= duration) break;
        std::this_thread::sleep_until(due);
        if (!request(w, n)) ++failures;
        // Timed from when the request was due, so a worker that has fallen behind counts the delay
        // too.
        mine.push_back(ms_since(due));
      }
      std::lock_guard lock(mutex);
      latencies.insert(latencies.end(), mine.begin(), mine.end());
    });
  }
  for (auto& t : threads) t.join();
  return summary(latencies, failures, std::chrono::duration<double>(Clock::now() - start).count());
}

}  // namespace server_bench
