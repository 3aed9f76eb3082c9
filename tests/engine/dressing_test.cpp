/*
 * Checks what a dresser may do to a drawn frame: add pictures among the objects or over them, or
 * hide a kind, without becoming part of the scene. The fixture registers a sprite and a kind,
 * makes the world and hands it a Marker, whose after_step runs once a step and whose dress fills
 * in the frame at draw(). The hiding test builds its own world, since its two kinds have to be
 * registered before make().
 */
#include <gtest/gtest.h>

#include <memory>

#include "support/test_world.hpp"

namespace {

struct Box : engine::Object {};

// Draws one picture at depth 5 and one over everything; counts the steps it has seen.
struct Marker : engine::Dresser {
  engine::SpriteId sprite = engine::kNoSprite;
  // Points into the fixture, because the world takes ownership of the marker and the test keeps no
  // pointer to it.
  int* steps_seen = nullptr;
  void after_step(const engine::World&) override { ++*steps_seen; }
  void dress(const engine::World&, engine::Dressing& out) const override {
    out.add(5, {sprite, 1, 42, 43});
    out.add_top({sprite, 0, 1, 2});
  }
  std::vector<Dressed> pictures() const override { return {{"box", sprite}}; }
};

class DressingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bare.sprites.add({"square", 2, 20, 10, 10, 5});
    bare.kinds.add<Box>("box", "square", 0);
    bare.make();
    auto marker = std::make_unique<Marker>();
    marker->sprite = bare.sprites.find("square");
    marker->steps_seen = &steps_seen;
    bare.world->add_dresser(std::move(marker));
  }
  testing_support::BareWorld bare;
  int steps_seen = 0;
};

// Larger depths come first in the list: 10, then the box at 5, the decoration at 5, and 0 last.
// The add_top picture goes to a separate list, so sprites holds four entries, not five.
TEST_F(DressingTest, DecorationsSortInByDepthAndDrawInFrontAtEqualDepth) {
  auto* deep = bare.world->create("box", 10, 0);
  deep->depth = 10;
  auto* level = bare.world->create("box", 20, 0);
  level->depth = 5;
  auto* front = bare.world->create("box", 30, 0);
  front->depth = 0;
  const auto frame = bare.world->draw();
  ASSERT_EQ(frame.sprites.size(), 4u);
  EXPECT_EQ(frame.sprites[0].x, 10);
  EXPECT_EQ(frame.sprites[1].x, 20);
  EXPECT_EQ(frame.sprites[2].x, 42);  // the decoration, after the object of its depth
  EXPECT_EQ(frame.sprites[2].frame, 1);
  EXPECT_EQ(frame.sprites[3].x, 30);
  ASSERT_EQ(frame.top.size(), 1u);
  EXPECT_EQ(frame.top[0].y, 2);
}

TEST_F(DressingTest, DecorationsTakeNoIdNoTapAndSeeEveryStep) {
  auto* before = bare.world->create("box", 0, 0);
  bare.world->queue_tap(42, 43);
  bare.steps(3);
  // Drawing calls dress() but not after_step(), so the count stays at 3; the next id still follows
  // directly on the first.
  bare.world->draw();
  auto* after = bare.world->create("box", 0, 0);
  EXPECT_EQ(after->id(), before->id() + 1);
  EXPECT_EQ(bare.world->all().size(), 2u);
  EXPECT_EQ(steps_seen, 3);
}

// Hides the kind "hidden" from every frame; it counts the taps the hidden box takes.
struct Tapped : engine::Object {
  int* taps = nullptr;
  void on_tap(engine::World&, double, double) override { ++*taps; }
};
struct Hider : engine::Dresser {
  void dress(const engine::World& world, engine::Dressing& out) const override {
    out.hide(world.kind_id("hidden"));
  }
  std::vector<Dressed> pictures() const override { return {}; }
};

// A hidden kind leaves the picture only: the other kinds stay, and its objects still take taps.
TEST(DressingHide, AHiddenKindLeavesThePictureButKeepsItsTaps) {
  testing_support::BareWorld bare;
  bare.sprites.add({"square", 1, 20, 10, 10, 5});
  bare.kinds.add<Box>("box", "square", 0);
  bare.kinds.add<Tapped>("hidden", "square", 0);
  bare.make();
  bare.world->add_dresser(std::make_unique<Hider>());
  int taps = 0;
  bare.world->create("box", 100, 100);
  // The counter is set before any step runs, since on_tap writes through it unchecked.
  static_cast<Tapped*>(bare.world->create("hidden", 300, 300))->taps = &taps;
  const auto frame = bare.world->draw();
  ASSERT_EQ(frame.sprites.size(), 1u);
  EXPECT_EQ(frame.sprites[0].x, 100);
  bare.world->queue_tap(300, 300);
  bare.steps(1);
  EXPECT_EQ(taps, 1);
}

}  // namespace
