// A busy day headless: day 20, five seated customers, coins flying.
#include <benchmark/benchmark.h>

#include "busy_day.hpp"

namespace {

void BM_BusyDayStep(benchmark::State& state) {
  bench_support::BusyDay day;
  double seated = 0;
  for (auto _ : state) {
    day.step();
    seated += core::globals(day.world()).clientes_sentados;
  }
  state.counters["mean_seated"] = seated / static_cast<double>(state.iterations());
  state.counters["steps_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BusyDayStep);

void BM_BusyDayDrawList(benchmark::State& state) {
  bench_support::BusyDay day;
  for (auto _ : state) benchmark::DoNotOptimize(day.world().draw());
}
BENCHMARK(BM_BusyDayDrawList);

}  // namespace
