/*
 * Exercises an object's life in the world: look-up, taps, destruction, deactivation, motion,
 * animation, timelines, paths, scene changes and draw order. Each test creates objects through the
 * fixture's world, runs whole steps and then reads the objects' public fields or the draw list.
 * Taps are only queued by queue_tap and reach on_tap during the next step, so a test has to step
 * before it looks at them. The scene's own two boxes appear only after start("a").
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/test_world.hpp"

namespace {

struct Tappable : engine::Object {
  std::vector<std::pair<double, double>> taps;
  int steps = 0;
  int* steps_seen_outside = nullptr;  // outlives the object
  void on_tap(engine::World&, double x, double y) override { taps.emplace_back(x, y); }
  void on_step(engine::World&) override {
    ++steps;
    if (steps_seen_outside) ++*steps_seen_outside;
  }
};

// Destroys every other object in the scene when tapped, and deactivates all if told.
struct Sweeper : engine::Object {
  bool deactivate = false;
  void on_tap(engine::World& w, double, double) override {
    if (deactivate) {
      w.deactivate_all();
    } else {
      // Only boxes are looked up, so the sweeper does not destroy itself while its own handler
      // runs.
      for (auto* o : w.all("box")) w.destroy(o);
    }
  }
};

struct Creator : engine::Object {
  // Stays at -1 if on_create has not run, which tells a missing call from a child made at the
  // wrong place.
  int seen_x = -1;
  void on_create(engine::World& w) override {
    auto* child = w.create("box", 5, 6);
    seen_x = static_cast<int>(child->x);
  }
};

class ObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bare.sprites.add({"square", 2, 20, 10, 10, 5});
    bare.kinds.add<Tappable>("box", "square", 0);
    bare.kinds.add<Sweeper>("sweeper", "square", 0);
    bare.kinds.add<Creator>("creator", "", 0);
    // Empty braces leave the depth to the kind, while the second box overrides it with 7. Sprites,
    // kinds and scenes are filled in before make().
    bare.scenes[0].objects = {{"box", 100, 100, {}}, {"box", 200, 100, 7}};
    bare.make();
  }
  testing_support::BareWorld bare;
};

TEST_F(ObjectTest, TypedLookUpsGiveTheRegisteredClassAndDebugBuildsRefuseAnother) {
  auto* box = bare.world->create_as<Tappable>("box", 1, 1);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(bare.world->get_as<Tappable>(box->id()), box);
  EXPECT_EQ(bare.world->first_as<Sweeper>("sweeper"), nullptr);  // none of that kind lives
  // Builds with NDEBUG only run the statement and expect no death, so the wrongly typed result is
  // never used.
  EXPECT_DEBUG_DEATH(bare.world->get_as<Sweeper>(box->id()), "dynamic_cast");
}

TEST_F(ObjectTest, TapReachesEveryActiveObjectUnderThePointHiddenOnesIncluded) {
  auto* a = bare.world->create_as<Tappable>("box", 50, 50);
  auto* b = bare.world->create_as<Tappable>("box", 55, 50);
  b->visible = false;
  auto* c = bare.world->create_as<Tappable>("box", 55, 50);
  c->xscale = -1;  // mirrored: the box now spans 45..65
  auto* far = bare.world->create_as<Tappable>("box", 300, 50);
  // The point lies in a's box, 40..60 by 45..55, and in the boxes of b and c, 45..65; far begins
  // at 290.
  bare.world->queue_tap(58, 53);
  EXPECT_TRUE(a->taps.empty());  // delivered in the next step's tap phase
  bare.steps(1);
  EXPECT_EQ(a->taps.size(), 1u);
  EXPECT_EQ(b->taps.size(), 1u);
  EXPECT_EQ(c->taps.size(), 1u);
  EXPECT_TRUE(far->taps.empty());
}

TEST_F(ObjectTest, APictureScaledToNothingTakesNoTap) {
  auto* o = bare.world->create_as<Tappable>("box", 50, 50);
  o->xscale = 0;
  o->yscale = 0;
  // The tap hits the origin exactly, the one point that a box shrunk to nothing would still
  // contain.
  bare.world->queue_tap(50, 50);
  bare.steps(1);
  EXPECT_TRUE(o->taps.empty());
}

TEST_F(ObjectTest, BoxFollowsOriginScaleAndMirroring) {
  auto* o = bare.world->create("box", 100, 50);
  o->xscale = -2;
  o->yscale = 0.5;
  // Twenty pixels at scale 2 reach 20 to each side of x = 100, and left stays below right despite
  // the negative scale. Ten pixels at 0.5 give 2.5 above and below y = 50.
  const auto box = *o->bbox();
  EXPECT_DOUBLE_EQ(box.left, 80);
  EXPECT_DOUBLE_EQ(box.right, 120);
  EXPECT_DOUBLE_EQ(box.top, 47.5);
  EXPECT_DOUBLE_EQ(box.bottom, 52.5);
}

TEST_F(ObjectTest, DestroyedObjectVanishesAtOnceAndItsIdNeverReturns) {
  auto* a = bare.world->create("box", 0, 0);
  const auto id = a->id();
  bare.world->destroy(a);
  EXPECT_EQ(bare.world->get(id), nullptr);
  EXPECT_FALSE(bare.world->exists("box"));
  // A step passes between the two creations, so the id must stay retired even after the world has
  // cleaned up.
  bare.steps(1);
  auto* b = bare.world->create("box", 0, 0);
  EXPECT_GT(b->id(), id);
  EXPECT_EQ(bare.world->get(id), nullptr);
}

TEST_F(ObjectTest, ATapHandlerThatDestroysOrDeactivatesStopsLaterDeliveries) {
  for (bool deactivate : {false, true}) {
    bare.make();
    // The sweeper is created before the box so that it gets the tap first; in the other order the
    // box would have been tapped already.
    auto* sweeper = bare.world->create_as<Sweeper>("sweeper", 10, 10);
    sweeper->deactivate = deactivate;
    auto* later = bare.world->create_as<Tappable>("box", 10, 10);
    bare.world->queue_tap(10, 10);
    bare.steps(1);
    if (deactivate) {
      EXPECT_TRUE(later->taps.empty());
      // Updates follow taps within a step, so an object deactivated by a tap handler misses that
      // same step's on_step.
      EXPECT_EQ(later->steps, 0);
    } else {
      // The box is destroyed here, so later may no longer be read; the world is asked instead.
      EXPECT_FALSE(bare.world->exists("box"));
    }
  }
}

TEST_F(ObjectTest, CreationHandlerRunsInsideTheCreatingCall) {
  auto* c = bare.world->create_as<Creator>("creator", 0, 0);
  EXPECT_EQ(c->seen_x, 5);
  EXPECT_TRUE(bare.world->exists("box"));
}

TEST_F(ObjectTest, DeactivatedObjectsTakeNoPartAndResumeWhereTheyStood) {
  auto* o = bare.world->create_as<Tappable>("box", 10, 10);
  o->hspeed = 2;
  o->gravity = 0.5;
  o->frame_speed = 0.5;
  // Gravity is added to the speed before the move: after two steps vspeed is 1.0 and y is 10 + 0.5
  // + 1.0. The step after waking adds 1.5, with nothing caught up for the ten steps asleep.
  bare.steps(2);
  bare.world->deactivate_all();
  bare.world->queue_tap(o->x, o->y);
  bare.steps(10);
  EXPECT_EQ(o->steps, 2);
  EXPECT_TRUE(o->taps.empty());
  EXPECT_DOUBLE_EQ(o->x, 14);
  EXPECT_DOUBLE_EQ(o->vspeed, 1.0);
  EXPECT_DOUBLE_EQ(o->frame, 1.0);
  EXPECT_TRUE(bare.world->draw().sprites.empty());
  bare.world->activate("box");
  bare.steps(1);
  EXPECT_DOUBLE_EQ(o->x, 16);
  EXPECT_DOUBLE_EQ(o->y, 10 + 0.5 + 1.0 + 1.5);
  EXPECT_DOUBLE_EQ(o->frame, 1.5);
}

TEST_F(ObjectTest, FrameAnimationWrapsAroundTheSpritesFrames) {
  auto* o = bare.world->create("box", 0, 0);
  o->frame_speed = 0.75;
  bare.steps(3);
  // Three steps of 0.75 make 2.25, and the sprite has two frames, so 0.25 is left.
  EXPECT_DOUBLE_EQ(o->frame, 0.25);
}

TEST_F(ObjectTest, SceneChangeTakesEffectAtTheEndOfTheStepAndDiscardsEverything) {
  bare.world->start("a");
  ASSERT_EQ(bare.world->all("box").size(), 2u);
  EXPECT_EQ(bare.world->all("box")[1]->depth, 7);
  int extra_steps = 0;
  // The count is kept outside because the scene change at the end of the step discards the box
  // itself.
  bare.world->create_as<Tappable>("box", 0, 0)->steps_seen_outside = &extra_steps;
  bare.world->goto_scene("b");
  EXPECT_EQ(bare.world->scene_name(), "a");
  bare.steps(1);
  EXPECT_EQ(extra_steps, 1);  // the old scene ran its whole step
  EXPECT_EQ(bare.world->scene_name(), "b");
  EXPECT_FALSE(bare.world->exists("box"));
}

TEST_F(ObjectTest, DrawListSortsByDepthThenCreation) {
  auto* back = bare.world->create("box", 1, 0);
  back->depth = 10;
  auto* front = bare.world->create("box", 2, 0);
  front->depth = -5;
  // Both middle boxes keep the kind's depth of 0, so only their creation order decides which is
  // drawn first.
  auto* middle_a = bare.world->create("box", 3, 0);
  auto* middle_b = bare.world->create("box", 4, 0);
  (void)middle_a;
  (void)middle_b;
  auto* hidden = bare.world->create("box", 5, 0);
  hidden->visible = false;
  const auto list = bare.world->draw();
  ASSERT_EQ(list.sprites.size(), 4u);
  EXPECT_EQ(list.sprites[0].x, 1);
  EXPECT_EQ(list.sprites[1].x, 3);
  EXPECT_EQ(list.sprites[2].x, 4);
  EXPECT_EQ(list.sprites[3].x, 2);
}

TEST_F(ObjectTest, TimelineSetsFramesAndLoops) {
  engine::Timeline line{{{0, 1}, {2, 0}}, 4};
  auto* o = bare.world->create("box", 0, 0);
  // With no frame speed, only the timeline changes the frame. Moment 0 applies in the first step
  // and moment 2 in the third; the length of 4 brings moment 0 back in the fifth.
  o->frame_speed = 0;
  o->run_timeline(&line, true);
  std::vector<double> frames;
  for (int i = 0; i < 6; ++i) {
    bare.steps(1);
    frames.push_back(o->frame);
  }
  EXPECT_EQ(frames, (std::vector<double>{1, 1, 0, 0, 1, 1}));
}

TEST_F(ObjectTest, TimelineMomentsApplyAtTheirStepInAnyOrderTheLastOfAStepWinning) {
  // The moments and the length apart, the timeline built in the loop: gcc 12 at -O3 takes a
  // table of timelines' destruction for a read of unset memory.
  const struct {
    std::vector<engine::Timeline::Moment> moments;
    int length;
    std::vector<double> frames;  // after each of 7 steps
  } cases[] = {
      {{{1, 3}, {1, 4}, {3, 5}}, 4, {0, 4, 4, 5, 5, 4, 4}},
      {{{3, 5}, {1, 3}, {1, 4}}, 4, {0, 4, 4, 5, 5, 4, 4}},
      {{{-1, 9}, {0, 2}, {5, 9}, {2, 7}}, 3, {2, 2, 7, 2, 2, 7, 2}},
      {{{-1, 9}, {0, 2}, {2, 7}, {5, 9}}, 3, {2, 2, 7, 2, 2, 7, 2}},
  };
  // In the first case nothing is due at moment 0, so the frame starts at 0 and, after the loop,
  // keeps the 5 from moment 3. In the last two, moments -1 and 5 lie outside the length of 3 and
  // never apply.
  for (const auto& c : cases) {
    const engine::Timeline line{c.moments, c.length};
    auto* o = bare.world->create("box", 0, 0);
    o->frame_speed = 0;
    o->run_timeline(&line, true);
    std::vector<double> frames;
    for (int i = 0; i < 7; ++i) {
      bare.steps(1);
      frames.push_back(o->frame);
    }
    EXPECT_EQ(frames, c.frames);
    // The object holds a pointer to line, which ends with this pass, so it must go before another
    // step runs.
    bare.world->destroy(o);
  }
}

TEST_F(ObjectTest, PathFollowerRestartsAtTheEnd) {
  engine::Path path{{{0, 0}, {10, 0}, {10, 10}}};
  auto* o = bare.world->create("box", 50, 50);
  // The follower jumps to the path's first point at once. Three steps of 4 cover 12: the 10 of the
  // first leg and 2 down the second.
  o->follow_path(&path, 4);
  EXPECT_EQ(o->x, 0);
  bare.steps(3);
  EXPECT_DOUBLE_EQ(o->x, 10);
  EXPECT_DOUBLE_EQ(o->y, 2);
  bare.steps(2);  // 20 is the whole length: back at the start
  EXPECT_DOUBLE_EQ(o->x, 0);
  EXPECT_DOUBLE_EQ(o->y, 0);
}

}  // namespace
