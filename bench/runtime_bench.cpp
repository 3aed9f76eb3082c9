// One runtime step with scenes of 75 to 600 live objects that all run timers, tweens and motion.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/kind_registry.hpp"
#include "engine/world.hpp"
#include "platform/headless/headless.hpp"

namespace {

// A floor object at its busiest: two timers, all four kinds of tween running most of the time
// (each request replaces the one before, a delayed one waits behind it), motion every step and
// one look-up by name. The timers come round at about a tween's length, as a game's do, and are
// spread over the objects, so each step has the same share of them.
class Busy final : public engine::Object {
 public:
  static constexpr int kPeriods[2] = {30, 45};  // steps

  void on_create(engine::World&) override {
    hspeed = 1;
    gravity = 0.1;
    for (int k = 0; k < 2; ++k) arm(k, 1 + static_cast<int>(id() % kPeriods[k]));
  }
  void on_timer(engine::World& w, int k) override {
    arm(k, kPeriods[k]);
    move(x, y, w.random().real(0, 854), w.random().real(0, 480), 30, engine::Ease::QuadOut);
    fade(1, 0.5, 20, engine::Ease::Linear);
    scale(1, 1, 1.2, 1.2, 20, engine::Ease::Pop);
    scale(1.2, 1.2, 1, 1, 20, engine::Ease::Pop, 20);
    rotate(0, 360, 40, engine::Ease::Linear);
  }
  void on_step(engine::World& w) override {
    if (y > 480) vspeed = -5;
    if (w.exists("nothing")) x = 0;  // the existence test every floor handler makes
  }
};

// A world of `count` busy objects.
struct BusyWorld {
  engine::KindRegistry kinds;
  engine::SpriteCatalogue sprites;
  engine::SceneList scenes{{"s", {}}};
  platform::headless::SilentAudio audio;
  std::unique_ptr<engine::World> world;

  explicit BusyWorld(int count) {
    kinds.add<Busy>("busy", "square", 0);
    kinds.add<Busy>("nothing", "", 0);
    sprites.add({"square", 4, 32, 32, 16, 16});
    engine::WorldSetup setup;
    setup.kinds = &kinds;
    setup.sprites = &sprites;
    setup.scenes = &scenes;
    setup.platform.audio = &audio;
    world = std::make_unique<engine::World>(std::move(setup));
    for (int i = 0; i < count; ++i) world->create("busy", i * 5.0, i * 3.0);
  }
};

void BM_RuntimeStep(benchmark::State& state) {
  BusyWorld busy(static_cast<int>(state.range(0)));
  for (auto _ : state) busy.world->step();
  state.counters["steps_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RuntimeStep)->Arg(75)->Arg(150)->Arg(300)->Arg(600);

// The step's cost must grow no faster than the number of objects: 600 at most 8 times 75. Beside
// it, the cost per object at each size and at 20, whose objects all fit the first cache: a
// linear step costs the same per object at every size.
void BM_RuntimeStepScaling(benchmark::State& state) {
  BusyWorld tiny(20), small(75), large(600);
  const auto seconds_per_step = [](engine::World& world, int steps) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) world.step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / steps;
  };
  // Past the first steps, until every object's timers have come round.
  for (BusyWorld* busy : {&tiny, &small, &large}) seconds_per_step(*busy->world, 200);
  // Many short samples of the sizes in turn, the fastest of each: a neighbour's load only ever
  // adds, and every size takes its samples at the same moments.
  double best_tiny = 1e9, best_small = 1e9, best_large = 1e9;
  for (auto _ : state) {
    best_tiny = std::min(best_tiny, seconds_per_step(*tiny.world, 1500));
    best_small = std::min(best_small, seconds_per_step(*small.world, 400));
    best_large = std::min(best_large, seconds_per_step(*large.world, 50));
  }
  state.counters["us_75"] = best_small * 1e6;
  state.counters["us_600"] = best_large * 1e6;
  state.counters["ratio_600_to_75"] = best_large / best_small;
  state.counters["floor_ratio"] = 8;  // at most
  state.counters["ns_per_object_20"] = best_tiny * 1e9 / 20;
  state.counters["ns_per_object_75"] = best_small * 1e9 / 75;
  state.counters["ns_per_object_600"] = best_large * 1e9 / 600;
}
BENCHMARK(BM_RuntimeStepScaling)->Iterations(80)->Unit(benchmark::kMillisecond);

}  // namespace
