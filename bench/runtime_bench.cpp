// One runtime step with a scene of 150 live objects that all run timers, tweens and motion.
#include <benchmark/benchmark.h>

#include "engine/kind_registry.hpp"
#include "engine/world.hpp"
#include "platform/headless/headless.hpp"

namespace {

class Busy final : public engine::Object {
 public:
  void on_create(engine::World&) override {
    hspeed = 1;
    gravity = 0.1;
    arm(0, 5);
    arm(1, 7);
  }
  void on_timer(engine::World& w, int k) override {
    arm(k, 5 + k);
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

void BM_RuntimeStep150Objects(benchmark::State& state) {
  engine::KindRegistry kinds;
  kinds.add<Busy>("busy", "square", 0);
  kinds.add<Busy>("nothing", "", 0);
  engine::SpriteCatalogue sprites;
  sprites.add({"square", 4, 32, 32, 16, 16});
  engine::SceneList scenes{{"s", {}}};
  platform::headless::SilentAudio audio;
  engine::WorldSetup setup;
  setup.kinds = &kinds;
  setup.sprites = &sprites;
  setup.scenes = &scenes;
  setup.platform.audio = &audio;
  engine::World world(std::move(setup));
  for (int i = 0; i < 150; ++i) world.create("busy", i * 5.0, i * 3.0);
  for (auto _ : state) world.step();
  state.counters["steps_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RuntimeStep150Objects);

}  // namespace
