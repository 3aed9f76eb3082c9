// The step's phases in their order: tweens, timers, taps, per-step updates, motion and animation,
// the scene change, then the drawing of what the step left. A game's handlers are written against
// that order (a timer sees this step's tweens, a tap the positions before this step's motion), so
// a swap of two phases must fail here by name, not only in the long dumps.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "support/test_world.hpp"

namespace {

// What the probes saw, in the order they saw it.
struct Witness {
  std::vector<std::string> seen;
};

// Fades and moves from its creation, so each look tells whether a tween or a move came since the
// one before; the handlers say which phase calls them. The last look of the scene's probe is
// taken as the scene change lets it go.
struct Probe : engine::Object {
  explicit Probe(Witness& witness, const char* arrival) : witness_(witness), arrival_(arrival) {}
  ~Probe() override { look(nullptr); }

  void on_create(engine::World&) override {
    hspeed = 1;
    fade(1, 0, 10, engine::Ease::Linear);
    arm(0, 1);
    seen_alpha_ = alpha;
    seen_x_ = x;
    if (arrival_) witness_.seen.emplace_back(arrival_);
  }
  void on_timer(engine::World&, int) override { look("timers"); }
  void on_tap(engine::World&, double, double) override { look("taps"); }
  void on_step(engine::World&) override { look("updates"); }
  void on_draw_end(engine::World&) override { look("drawing"); }

 private:
  void look(const char* phase) {
    if (alpha != seen_alpha_) witness_.seen.emplace_back("tweens");
    if (x != seen_x_) witness_.seen.emplace_back("motion");
    seen_alpha_ = alpha;
    seen_x_ = x;
    if (phase) witness_.seen.emplace_back(phase);
  }

  Witness& witness_;
  const char* arrival_;
  double seen_alpha_ = 1, seen_x_ = 0;
};

engine::KindInfo probe_kind(std::string name, Witness& witness, const char* arrival) {
  return {std::move(name),
          "square",
          0,
          sizeof(Probe),
          [&witness, arrival](void* room) -> engine::Object* {
            return new (room) Probe(witness, arrival);
          },
          engine::handlers_of<Probe>(),
          {},
          {},
          {},
          {}};
}

TEST(StepOrderTest, PhasesRunTweensTimersTapsUpdatesMotionSceneChangeThenDrawing) {
  Witness witness;
  testing_support::BareWorld bare;
  bare.sprites.add({"square", 2, 20, 10, 10, 5});
  bare.kinds.add(probe_kind("probe", witness, nullptr));
  // The next scene's probe says when it is made: that is the scene change.
  bare.kinds.add(probe_kind("arrival", witness, "scene change"));
  bare.scenes[0].objects = {{"probe", 100, 100, {}}};
  bare.scenes[1].objects = {{"arrival", 100, 100, {}}};
  bare.make();
  bare.world->start("a");

  bare.world->queue_tap(100, 100);
  bare.world->goto_scene("b");
  bare.world->step();
  bare.world->draw();

  const std::vector<std::string> expected{"tweens", "timers",       "taps",   "updates",
                                          "motion", "scene change", "drawing"};
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_LT(i, witness.seen.size()) << "no \"" << expected[i] << "\" phase after \""
                                      << (i ? expected[i - 1] : "the step's start") << "\"";
    ASSERT_EQ(witness.seen[i], expected[i])
        << "\"" << witness.seen[i] << "\" ran where \"" << expected[i] << "\" should"
        << (i ? " follow \"" + expected[i - 1] + "\"" : std::string(" start the step"));
  }
  EXPECT_EQ(witness.seen, expected);
}

}  // namespace
