#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/test_world.hpp"

namespace {

// Records the step in which each of its timers fired, and can arm another object from a handler.
struct Recorder : engine::Object {
  std::vector<std::pair<int, std::uint64_t>> fired;
  engine::Object* other = nullptr;
  int rearm = 0;
  std::function<void(engine::World&, int)> then;  // runs after the record
  void on_timer(engine::World& w, int k) override {
    fired.emplace_back(k, w.steps());
    if (then) then(w, k);
    if (other) other->arm(0, 1);
    if (rearm > 0) {
      --rearm;
      arm(k, 3);
    }
  }
};

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bare.kinds.add<Recorder>("rec", "", 0);
    bare.kinds.add<Recorder>("other", "", 0);
    bare.make();
  }
  Recorder* make(engine::KindName kind = "rec") {
    return bare.world->create_as<Recorder>(kind, 0, 0);
  }
  testing_support::BareWorld bare;
};

TEST_F(TimerTest, FiresExactlyNStepsAfterArming) {
  auto* r = make();
  r->arm(3, 5);
  bare.steps(10);
  ASSERT_EQ(r->fired.size(), 1u);
  EXPECT_EQ(r->fired[0], (std::pair<int, std::uint64_t>{3, 5}));
  EXPECT_EQ(r->timer(3), engine::kIdle);
}

TEST_F(TimerTest, ArmingFromATimerHandlerWaitsAFullStepEvenForLaterObjects) {
  auto* first = make();
  auto* second = make();
  first->other = second;  // first fires, then arms second's timer with 1
  first->arm(0, 2);
  bare.steps(4);
  ASSERT_EQ(second->fired.size(), 1u);
  EXPECT_EQ(second->fired[0].second, 3u);
}

TEST_F(TimerTest, RearmingRestartsTheCountAndMinusOneCancels) {
  auto* r = make();
  r->arm(1, 5);
  bare.steps(3);
  r->arm(1, 5);
  bare.steps(4);
  EXPECT_TRUE(r->fired.empty());
  bare.steps(1);
  ASSERT_EQ(r->fired.size(), 1u);
  EXPECT_EQ(r->fired[0].second, 8u);
  r->arm(2, 2);
  r->arm(2, -1);
  bare.steps(5);
  EXPECT_EQ(r->fired.size(), 1u);
}

TEST_F(TimerTest, ItsOwnHandlerCanRearmIt) {
  auto* r = make();
  r->rearm = 2;
  r->arm(4, 1);
  bare.steps(20);
  ASSERT_EQ(r->fired.size(), 3u);
  EXPECT_EQ(r->fired[1].second, 4u);
  EXPECT_EQ(r->fired[2].second, 7u);
}

TEST_F(TimerTest, DeactivatedObjectKeepsItsStepsLeft) {
  auto* r = make();
  r->arm(0, 4);
  bare.steps(2);
  bare.world->deactivate_all();
  bare.steps(10);
  EXPECT_EQ(r->timer(0), 2);
  bare.world->activate_all();
  bare.steps(2);
  ASSERT_EQ(r->fired.size(), 1u);
  EXPECT_EQ(r->fired[0].second, 14u);
}

// Timers count down at their object's turn in the timer phase, so what a handler sees of another
// object's timers, and what deactivation keeps, depends on whether that turn has come.
TEST_F(TimerTest, AHandlerSeesCountsAsTheyStandAtItsTurn) {
  auto* early = make();
  auto* firing = make();
  auto* late = make();
  early->arm(0, 5);
  late->arm(0, 5);
  firing->arm(1, 3);
  firing->arm(2, 6);  // its own later timer has not counted in this step yet
  std::vector<int> seen;
  firing->then = [&](engine::World&, int) {
    seen = {early->timer(0), late->timer(0), firing->timer(2)};
  };
  bare.steps(3);
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 4}));
  // Between steps every count stands where the step left it.
  EXPECT_EQ(early->timers()[0], 2);
  EXPECT_EQ(late->timers()[0], 2);
  EXPECT_EQ(firing->timers()[2], 3);
  EXPECT_EQ(firing->timers()[1], engine::kIdle);
}

TEST_F(TimerTest, DeactivationInsideAHandlerStopsTheCountWhereTheTurnIs) {
  auto* early = make();
  auto* firing = make();
  auto* late = make();
  early->arm(0, 5);
  late->arm(0, 5);
  firing->arm(1, 2);
  firing->arm(4, 5);
  firing->then = [](engine::World& w, int) { w.deactivate_all(); };
  bare.steps(2);
  // At step 2 the early object had counted, the firing one's timer 4 and the late one had not.
  EXPECT_EQ(early->timer(0), 3);
  EXPECT_EQ(firing->timer(4), 4);
  EXPECT_EQ(late->timer(0), 4);
  bare.steps(7);
  EXPECT_EQ(late->timer(0), 4);
  firing->then = nullptr;
  bare.world->activate_all();
  bare.steps(4);
  EXPECT_EQ(firing->fired.back(), (std::pair<int, std::uint64_t>{4, 13}));
  EXPECT_EQ(late->fired.back().second, 13u);
  EXPECT_EQ(early->fired.back().second, 12u);
}

TEST_F(TimerTest, ReactivationInsideAHandlerCountsThisStepOnlyForObjectsNotPassed) {
  auto* before = make("other");
  auto* waking = make();
  auto* after = make("other");
  bare.world->deactivate_all();
  before->arm(0, 1);  // kept while asleep: one step left
  after->arm(0, 1);
  bare.world->activate("rec");
  waking->arm(0, 2);
  waking->then = [](engine::World& w, int) { w.activate_all(); };
  bare.steps(2);
  ASSERT_EQ(after->fired.size(), 1u);
  EXPECT_EQ(after->fired[0].second, 2u);  // its turn came after the handler: it counted
  EXPECT_TRUE(before->fired.empty());
  EXPECT_EQ(before->timer(0), 1);
  bare.steps(1);
  ASSERT_EQ(before->fired.size(), 1u);
  EXPECT_EQ(before->fired[0].second, 3u);
}

TEST_F(TimerTest, AddressingAKindArmsEveryLiveMember) {
  auto* a = make();
  auto* b = make();
  auto* c = make();
  bare.world->destroy(c);
  bare.world->arm("rec", 7, 1);
  bare.steps(1);
  EXPECT_EQ(a->fired.size(), 1u);
  EXPECT_EQ(b->fired.size(), 1u);
}

// A handler that gives timer work to an earlier object puts it into the timer list ahead of the
// one being visited; whatever the list's size, the visited object must not come round again in
// the same step (its other timers would count down twice and fire a step early).
TEST(TimerListTest, ArmingAnEarlierObjectNeverVisitsTheArmingOneTwice) {
  for (int fillers = 0; fillers <= 40; ++fillers) {
    testing_support::BareWorld bare;
    bare.kinds.add<Recorder>("rec", "", 0);
    bare.make();
    auto* early = bare.world->create_as<Recorder>("rec", 0, 0);
    for (int i = 0; i < fillers; ++i) bare.world->create_as<Recorder>("rec", 0, 0)->arm(0, 100);
    auto* arming = bare.world->create_as<Recorder>("rec", 0, 0);
    arming->other = early;
    arming->arm(0, 1);
    arming->arm(1, 2);
    bare.steps(2);
    SCOPED_TRACE(fillers);
    ASSERT_EQ(arming->fired.size(), 2u);
    EXPECT_EQ(arming->fired[1], (std::pair<int, std::uint64_t>{1, 2}));
    ASSERT_EQ(early->fired.size(), 1u);
    EXPECT_EQ(early->fired[0].second, 2u);
  }
}

}  // namespace
