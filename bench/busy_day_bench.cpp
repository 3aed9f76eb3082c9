// A busy day headless: day 20, five seated customers, about one coin flying; and its dump.
#include <benchmark/benchmark.h>

#include "app/busy_day.hpp"
#include "app/dump.hpp"

namespace {

void BM_BusyDayStep(benchmark::State& state) {
  app::BusyDay day;
  double seated = 0, coins = 0;
  for (auto _ : state) {
    day.step();
    seated += core::globals(day.world()).clientes_sentados;
    coins += day.coins();
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["mean_seated"] = seated / n;
  state.counters["mean_coins"] = coins / n;
  state.counters["steps_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BusyDayStep);

void BM_BusyDayDrawList(benchmark::State& state) {
  app::BusyDay day;
  for (auto _ : state) benchmark::DoNotOptimize(day.world().draw());
}
BENCHMARK(BM_BusyDayDrawList);

// The dump a bot reads after every few steps: a floor of about sixty objects.
void BM_DumpBusyDay(benchmark::State& state) {
  app::BusyDay day;
  for (int i = 0; i < 600; ++i) day.step();
  day.world().take_events();
  const std::vector<engine::Event> none;
  size_t bytes = 0;
  for (auto _ : state) {
    const auto text = app::dump_state(day.world(), none);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["objects"] = static_cast<double>(day.world().all().size());
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["floor_us"] = 50;  // at most
}
BENCHMARK(BM_DumpBusyDay)->Unit(benchmark::kMicrosecond);

}  // namespace
