// Customers' moods follow their patience and show how they leave; twins are told apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "restaurant/customers.hpp"
#include "restaurant/floor_day.hpp"
#include "restaurant/moods.hpp"

namespace {

using restaurant::Customer;
using testing_support::GameWorld;
using testing_support::open_floor_without_spawner;
using testing_support::table_kind;

// The sprites of one frame whose name starts with a stem, as (name, frame).
std::vector<std::pair<std::string, int>> drawn_like(engine::World& world, const std::string& stem) {
  // Looks at the frame's ordinary sprites, not its top layer. Names are copied, so the result
  // outlives the draw list.
  const engine::DrawList frame = world.draw();
  std::vector<std::pair<std::string, int>> out;
  for (const auto& d : frame.sprites) {
    const std::string& name = world.sprites().info(d.sprite).name;
    if (name.rfind(stem, 0) == 0) out.emplace_back(name, d.frame);
  }
  return out;
}

bool shows(engine::World& world, const std::string& sprite) {
  return !drawn_like(world, sprite).empty();
}

// Claims the table, then arms timer 1 so that it fires in the single step that follows. The
// spawner should be silenced first, or it could seat customers of its own. Tests keep using the
// reference after the customer has got up, to read its alpha and seated state.
Customer& seat(GameWorld& game, int table) {
  game.g().mesa[static_cast<size_t>(table)] = 1;
  auto* c = game.find_as<Customer>(table_kind("cliente", table));
  c->arm(1, 1);
  game.step();
  return *c;
}

// Seats a customer and runs on until its patience bar has shown and its fade-in has ended.
Customer& seat_waiting(GameWorld& game, int table) {
  Customer& c = seat(game, table);
  game.step(c.timer(2) + 1);
  return c;
}

double bar_frame(GameWorld& game, int table) {
  return game.find(table_kind("barra", table))->frame;
}

// Only runs forward: a bar already at or past the frame takes no step. The limit of 4000 steps
// keeps a stuck bar from hanging the test, so the caller's own checks have to notice a bar that
// fell short.
void run_to_bar_frame(GameWorld& game, int table, double frame) {
  for (int i = 0; i < 4000 && bar_frame(game, table) < frame; ++i) game.step();
}

TEST(MoodDressing, TheFaceTurnsWhereTheBarIsNotched) {
  GameWorld game;
  open_floor_without_spawner(game, 3);
  Customer& c = seat_waiting(game, 1);
  const std::string mood_sprite = std::string(c.sprite_name()) + "_animo";
  struct Stage {
    double from_frame;
    bool moody, clock, vein;
  };
  // One customer passes through all the stages, so they must stand in rising order. Each threshold
  // is tried one frame below and exactly on it, which pins the change to that frame. The clock
  // gives way to the vein when impatience turns to anger.
  for (const Stage s : {Stage{0, false, false, false},
                        Stage{restaurant::kImpatientFromBarFrame - 1, false, false, false},
                        Stage{restaurant::kImpatientFromBarFrame, true, true, false},
                        Stage{restaurant::kAngryFromBarFrame - 1, true, true, false},
                        Stage{restaurant::kAngryFromBarFrame, true, false, true}}) {
    run_to_bar_frame(game, 1, s.from_frame);
    SCOPED_TRACE("bar frame " + std::to_string(bar_frame(game, 1)));
    const auto faces = drawn_like(game.world(), mood_sprite);
    EXPECT_EQ(faces.size(), s.moody ? 1u : 0u);
    if (!faces.empty()) {
      const bool angry = faces[0].second >= 4;
      EXPECT_EQ(angry, s.vein);
    }
    EXPECT_EQ(shows(game.world(), "animo_reloj"), s.clock);
    EXPECT_EQ(shows(game.world(), "animo_enfado"), s.vein);
  }
}

TEST(MoodDressing, RunningOutOfPatienceLeavesAngryUnderACloudUntilGone) {
  GameWorld game;
  open_floor_without_spawner(game, 3);
  Customer& c = seat_waiting(game, 2);
  const std::string mood_sprite = std::string(c.sprite_name()) + "_animo";
  // Runs out exactly the patience that is left, so the customer gets up unserved.
  game.step(c.timer(Customer::kLeaveTimer));
  ASSERT_FALSE(c.seated());
  int fading = 0;
  // The checks come before each step, so every frame of the fade with some alpha left needs both
  // the angry face and the cloud.
  while (c.alpha > 0) {
    ++fading;
    const auto faces = drawn_like(game.world(), mood_sprite);
    ASSERT_EQ(faces.size(), 1u) << "alpha " << c.alpha;
    EXPECT_GE(faces[0].second, 4);  // angry
    EXPECT_TRUE(shows(game.world(), "nube_tormenta"));
    game.step();
  }
  EXPECT_GT(fading, 50);
  EXPECT_FALSE(shows(game.world(), "nube_tormenta"));
}

TEST(MoodDressing, APaidCustomerLeavesContentAndAWrongTrayLeavesAngryWithoutACloud) {
  for (const bool paid : {true, false}) {
    GameWorld game;
    open_floor_without_spawner(game, 3);
    Customer& c = seat_waiting(game, 0);
    const std::string mood_sprite = std::string(c.sprite_name()) + "_animo";
    // Both cases start from the angry face, so payment has to clear it, not merely keep it from
    // appearing.
    run_to_bar_frame(game, 0, restaurant::kAngryFromBarFrame);  // angry while waiting
    if (paid) {
      game.world().create("dinero0", 163, 206);
      c.arm(Customer::kLeaveTimer, 45);
    } else {
      game.world().create("cara_enfadada", c.x + 42, c.y - 100);
      c.arm(Customer::kLeaveTimer, 1);
    }
    game.step();
    EXPECT_EQ(shows(game.world(), mood_sprite), !paid) << "paid " << paid;
    // With the step above this makes 47 steps against a timer of 45, or 2 against a timer of 1, so
    // both customers have got up.
    game.step(paid ? 46 : 1);
    ASSERT_FALSE(c.seated());
    game.step(10);
    EXPECT_EQ(shows(game.world(), mood_sprite), !paid) << "paid " << paid;
    EXPECT_FALSE(shows(game.world(), "nube_tormenta"));
  }
}

TEST(MoodDressing, TheSameCustomerAtTwoTablesWearsTwoLooks) {
  GameWorld game;
  open_floor_without_spawner(game, 12);
  Customer& first = seat(game, 1);
  // The draw is what it is: make the second table's customer the same look, as a twin arrives.
  Customer* second = nullptr;
  for (int attempt = 0; attempt < 200 && !second; ++attempt) {
    Customer& c = seat(game, 2);
    if (c.im == first.im) {
      second = &c;
      break;
    }
    c.arm(Customer::kLeaveTimer, 1);
    // The 62 steps give the rejected customer time to fade out before the table is seated again.
    game.step(62);
    first.arm(Customer::kLeaveTimer, 3000);  // it waits while the draw is tried again
  }
  ASSERT_NE(second, nullptr);
  game.step(5);  // fading in
  const auto kerchiefs = drawn_like(game.world(), "panuelo_gemelo");
  ASSERT_EQ(kerchiefs.size(), 1u);
  EXPECT_EQ(kerchiefs[0].second, 0);
  // A third copy gets a neckerchief of its own.
  Customer* third = nullptr;
  for (int attempt = 0; attempt < 400 && !third; ++attempt) {
    Customer& c = seat(game, 3);
    if (c.im == first.im) {
      third = &c;
      break;
    }
    c.arm(Customer::kLeaveTimer, 1);
    game.step(62);
    // Both twins get their patience renewed after each miss; if either left, the match would no
    // longer be a third copy.
    first.arm(Customer::kLeaveTimer, 3000);
    second->arm(Customer::kLeaveTimer, 3000);
  }
  ASSERT_NE(third, nullptr);
  game.step(5);
  const auto three = drawn_like(game.world(), "panuelo_gemelo");
  // Three alike wear two kerchiefs, since one keeps the plain look. The frames must differ, or the
  // other two could not be told apart.
  ASSERT_EQ(three.size(), 2u);
  EXPECT_NE(three[0].second, three[1].second);
}

}  // namespace
