#pragma once

#include <chrono>
#include <functional>
#include <vector>

namespace server_bench {

// What a run of requests gave: how many per second, and the latencies' percentiles.
struct LoadResult {
  double per_second = 0;
  double p50_ms = 0;
  double p99_ms = 0;
  long failures = 0;  // answers other than the one expected
  long requests = 0;
};

// One request of worker `worker`, number `n` of that worker; true when answered as expected.
using Request = std::function<bool(int worker, long n)>;

// `workers` threads, each sending its requests one after another as fast as they are answered,
// until `total` are done.
LoadResult closed_loop(int workers, long total, const Request& request);

// `workers` threads sharing `rate` requests a second on a fixed timetable for `duration`. A
// latency counts from when the request was due, so a stall shows in full.
LoadResult open_loop(int workers, double rate, std::chrono::milliseconds duration,
                     const Request& request);

}  // namespace server_bench
