#include <gtest/gtest.h>

#include <vector>

#include "support/test_world.hpp"

namespace {

struct Tappable : engine::Object {
  int taps = 0;
  void on_tap(engine::World&, double, double) override { ++taps; }
};

engine::Overlay screen(const char* name) {
  engine::Overlay o;
  o.name = name;
  return o;
}

class OverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bare.sprites.add({"square", 1, 20, 20, 10, 10});
    bare.kinds.add<Tappable>("box", "square", 0);
    bare.scenes[1].objects = {{"box", 100, 100, {}}};
    bare.make();
    bare.world->start("a");
  }
  Tappable& box() { return *bare.world->first_as<Tappable>("box"); }
  testing_support::BareWorld bare;
};

// A screen opened while the scene is about to change stays up to the change, then the next scene
// has its taps again.
TEST_F(OverlayTest, AScreenEndsWithTheSceneItWasOpenedIn) {
  bare.world->open_overlay(screen("first"));
  bare.world->goto_scene("b");
  bare.steps(1);
  EXPECT_EQ(bare.world->scene_name(), "b");
  EXPECT_FALSE(bare.world->overlay());
  bare.world->queue_tap(100, 100);
  bare.steps(1);
  EXPECT_EQ(box().taps, 1);

  // One opened in the new scene holds it as before.
  bare.world->open_overlay(screen("second"));
  bare.world->queue_tap(100, 100);
  bare.steps(3);
  ASSERT_TRUE(bare.world->overlay());
  EXPECT_EQ(bare.world->overlay()->name, "second");
  EXPECT_EQ(box().taps, 1);
}

}  // namespace
