// Look-ups by kind, and the step's lists of objects with work: what they must keep of the rules.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation.hpp"
#include "support/test_world.hpp"

namespace {

// From a timer handler, gives a timeline to another object that had no timer work.
struct Starter : engine::Object {
  std::vector<engine::Object*> others;
  const engine::Timeline* timeline = nullptr;
  void on_timer(engine::World&, int) override {
    for (engine::Object* o : others) o->run_timeline(timeline, false);
  }
};
struct Plain : engine::Object {};
struct Stepper : engine::Object {
  int steps = 0;
  void on_step(engine::World&) override { ++steps; }
};

class KindLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bare.kinds.add<Starter>("starter", "", 0);
    bare.kinds.add<Plain>("plain", "", 0);
    bare.kinds.add<Stepper>("stepper", "", 0);
    bare.make();
  }
  engine::World& w() { return *bare.world; }
  testing_support::BareWorld bare;
};

TEST_F(KindLookupTest, AnUnknownNameIsAnErrorForEveryLookUp) {
  EXPECT_THROW(w().first("nobody"), std::invalid_argument);
  EXPECT_THROW(w().exists("nobody"), std::invalid_argument);
  EXPECT_THROW(w().all("nobody"), std::invalid_argument);
  EXPECT_THROW(w().arm("nobody", 0, 1), std::invalid_argument);
  EXPECT_THROW(w().destroy("nobody"), std::invalid_argument);
  EXPECT_THROW(w().activate("nobody"), std::invalid_argument);
  EXPECT_THROW(w().create("nobody", 0, 0), std::invalid_argument);
  EXPECT_EQ(w().kind_id("nobody"), -1);  // asking whether a kind exists is no error
}

TEST_F(KindLookupTest, CountAndExistenceFollowCreationAndDestructionAtOnce) {
  const auto plain = w().kind("plain");
  engine::Object* a = w().create("plain", 0, 0);
  engine::Object* b = w().create("plain", 0, 0);
  EXPECT_EQ(w().count(plain), 2);
  w().destroy(a);
  EXPECT_EQ(w().count(plain), 1);
  EXPECT_EQ(w().first(plain), b);
  w().destroy(b);
  EXPECT_FALSE(w().exists(plain));
  EXPECT_EQ(w().first(plain), nullptr);
  bare.steps(1);  // memory goes; the kind is empty and usable again
  w().create("plain", 0, 0);
  EXPECT_EQ(w().count(plain), 1);
}

TEST_F(KindLookupTest, EachVisitsLiveObjectsInCreationOrderSkippingOnesDestroyedOnTheWay) {
  std::vector<engine::Object*> made;
  for (int i = 0; i < 4; ++i) made.push_back(w().create("plain", i, 0));
  w().create("stepper", 0, 0);
  std::vector<double> seen;
  w().each("plain", [&](engine::Object& o) {
    seen.push_back(o.x);
    if (o.x == 1) w().destroy(made[2]);
    if (o.x == 0) w().create("plain", 9, 0);  // joins later look-ups, not this one
  });
  EXPECT_EQ(seen, (std::vector<double>{0, 1, 3}));
  EXPECT_EQ(w().count(w().kind("plain")), 4);
}

TEST_F(KindLookupTest, ATimelineGivenInTheTimerPhaseRunsAtOnceOnlyForALaterObject) {
  const engine::Timeline timeline{{{0, 5}, {1, 6}}, 3};
  // Created before and after the starter; neither has timer work until the starter fires.
  engine::Object* before = w().create("plain", 0, 0);
  auto* starter = w().create_as<Starter>("starter", 0, 0);
  engine::Object* after = w().create("plain", 0, 0);
  starter->others = {before, after};
  starter->timeline = &timeline;
  starter->arm(0, 1);
  bare.steps(1);
  // The later object's first moment was applied in the same timer phase, the earlier one's not.
  EXPECT_EQ(before->frame, 0);
  EXPECT_EQ(after->frame, 5);
  bare.steps(1);
  EXPECT_EQ(before->frame, 5);
  EXPECT_EQ(after->frame, 6);
}

TEST_F(KindLookupTest, PerStepHandlersRunForObjectsThatHaveThemEvenAfterReactivation) {
  auto* s = w().create_as<Stepper>("stepper", 0, 0);
  w().create("plain", 0, 0);
  bare.steps(2);
  w().deactivate_all();
  bare.steps(3);
  w().activate_all();
  bare.steps(1);
  EXPECT_EQ(s->steps, 3);
}

}  // namespace

TEST(KindRegistry, EveryNameIsFoundHoweverItIsHeldAndNoOtherIs) {
  engine::KindRegistry kinds;
  std::vector<std::string> names;
  // Enough kinds to grow the table several times.
  for (int i = 0; i < 300; ++i) names.push_back("kind" + std::to_string(i));
  for (const auto& n : names) kinds.add<Plain>(n, "", 0);
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& held = names[i];
    EXPECT_EQ(kinds.find(held), static_cast<engine::KindId>(i)) << held;
    EXPECT_EQ(kinds.find(std::string_view(held)), static_cast<engine::KindId>(i)) << held;
    EXPECT_EQ(kinds.find(held.c_str()), static_cast<engine::KindId>(i)) << held;
  }
  EXPECT_EQ(kinds.find("kind17"), 17);
  for (const char* missing : {"", "kind", "kind300", "kind17 ", "Kind17", "kind0017"}) {
    EXPECT_EQ(kinds.find(missing), -1) << missing;
  }
  EXPECT_THROW(kinds.add<Plain>("kind5", "", 0), std::logic_error);
}
