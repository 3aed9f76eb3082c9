/*
 * Checks how the waitress is sent about the floor and how her tray displays follow her. A tap on a
 * customer or its bubble, or a direct call to send_waitress, records the target in ultimo_objeto,
 * starts her move and arms the target's timer 0, whose end is her arrival. A later target cancels
 * the arrival still pending on the recorded one. Customers must be seated and fully faded in
 * before a tap counts, and a bubble needs the order to show as well. Taps are acted on in the
 * following step, while direct calls take effect at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "restaurant/customers.hpp"
#include "restaurant/floor_day.hpp"
#include "restaurant/layout.hpp"
#include "restaurant/station_table.hpp"
#include "restaurant/waitress.hpp"
#include "restaurant/walk.hpp"
#include "support/game_world.hpp"

namespace {

using restaurant::Customer;
using restaurant::Waitress;
using testing_support::GameWorld;
using testing_support::open_floor_without_spawner;
using testing_support::table_kind;

// Seats a customer as the spawner does and waits until its fade-in has ended.
Customer& seat_tappable(GameWorld& game, int table) {
  game.g().mesa[static_cast<size_t>(table)] = 1;
  auto* c = game.find_as<Customer>(table_kind("cliente", table));
  c->arm(1, 1);
  // The first step runs the arrival and the rest cover the fade-in. Stopping earlier would leave a
  // customer that refuses taps, as the FadingIn case below shows at 30 steps.
  game.step(61);
  return *c;
}

Waitress& waitress(GameWorld& game) {
  return *game.find_as<Waitress>("camarera");
}

void tap_customer(GameWorld& game, const engine::Object& c) {
  game.tap(c.x, c.y - 56);
}
void tap_bubble(GameWorld& game, int table) {
  game.tap(*game.find(table_kind("bocadillo", table)));
}

double walk_steps(double from_x, double from_y, double to_x, double to_y) {
  // She covers 450 px in 60 steps, or 7.5 px a step: 150 px take 20 steps and 50 px take 6.67. The
  // result keeps its fraction, as velocidad does, and callers round it up for the timer.
  return std::hypot(to_x - from_x, to_y - from_y) * 60 / 450;
}

TEST(WaitressTest, StartsStandingWithNoDestination) {
  GameWorld game;
  game.start_day(1);
  Waitress& w = waitress(game);
  EXPECT_EQ(w.sprite_name(), "camarera_parada");
  EXPECT_EQ(w.frame_speed, 0.33);
  EXPECT_EQ(w.destx, 0);
  EXPECT_EQ(w.desty, 0);
  EXPECT_EQ(w.x, restaurant::kWaitressStartX);
  for (const char* kind : {"servido0", "servido1", "servido2"}) {
    EXPECT_FALSE(game.find(kind)->visible);
    EXPECT_EQ(game.find(kind)->frame_speed, 0);
  }
}

TEST(WaitressTest, TapOnACustomerOrItsBubbleWalksToTheServingStand) {
  // The stand depends on what was tapped as well as on the table: for table 2 she stops 10 px
  // below station 8 after a tap on the customer, but 20 px below it after one on the bubble.
  struct Case {
    int table;
    bool bubble;
    int station;
    double below;
    double facing;  // 1 left, -1 right, from her start at x 430
  };
  const Case cases[] = {
      {0, false, 12, 20, 1},  {0, true, 12, 20, 1},  {1, false, 10, 15, 1}, {1, true, 10, 20, 1},
      {2, false, 8, 10, -1},  {2, true, 8, 20, -1},  {3, false, 9, 15, -1}, {3, true, 9, 20, -1},
      {4, false, 11, 20, -1}, {4, true, 11, 20, -1},
  };
  for (const Case c : cases) {
    GameWorld game(static_cast<std::uint64_t>(30 + c.table));
    open_floor_without_spawner(game, 20);
    Customer& customer = seat_tappable(game, c.table);
    // Timer 2 holds the steps left until the order, so stepping by its value brings up the bubble.
    if (c.bubble) game.step(customer.timer(2));  // the bubble shows with the order
    Waitress& w = waitress(game);
    const double x0 = w.x, y0 = w.y;
    const auto& stand = restaurant::kDishStations[static_cast<size_t>(c.station)];
    // The duration is measured to the customer, not to the stand where she stops. Measuring to
    // stand.x and stand.y would give a different time.
    const double duration = walk_steps(x0, y0, customer.x, customer.y);
    // Timers count whole steps, so a part of a step takes a full one.
    const int steps = static_cast<int>(std::ceil(duration));

    if (c.bubble) {
      tap_bubble(game, c.table);
    } else {
      tap_customer(game, customer);
    }
    game.step();
    SCOPED_TRACE("table " + std::to_string(c.table) + (c.bubble ? " bubble" : " customer"));
    EXPECT_EQ(game.g().ultimo_objeto, static_cast<double>(customer.id()));
    EXPECT_EQ(w.sprite_name(), "camarera_izquierda");
    EXPECT_EQ(w.xscale, c.facing);
    EXPECT_EQ(w.frame_speed, 0.5);
    EXPECT_EQ(w.destx, stand.x);
    EXPECT_EQ(w.desty, stand.y + c.below);
    EXPECT_DOUBLE_EQ(w.velocidad, duration);
    // The timer was armed in the step that handled the tap and has not counted down yet.
    EXPECT_EQ(customer.timer(0), steps);

    // One step short of arrival she must still be on her way. If the move ended before the timer,
    // she would stand idle; if it ended after, the arrival would run with her away from the stand.
    game.step(steps - 1);
    EXPECT_EQ(customer.timer(0), 1);
    EXPECT_NE(w.x, w.destx);
    game.step();  // the move ends and the arrival runs in the same step
    EXPECT_EQ(customer.timer(0), engine::kIdle);
    EXPECT_EQ(w.x, w.destx);
    EXPECT_EQ(w.y, w.desty);
    EXPECT_EQ(game.g().ultimo_objeto, static_cast<double>(customer.id()));  // kept after arrival
  }
}

TEST(WaitressTest, ANewTapCancelsThePendingArrivalAndTurnsHerWhereSheIs) {
  GameWorld game(40);
  open_floor_without_spawner(game, 20);
  Customer& left = seat_tappable(game, 0);
  Customer& right = seat_tappable(game, 3);
  Waitress& w = waitress(game);
  tap_customer(game, left);
  // The first of these steps handles the tap and the others walk, so the second tap finds her
  // between her start and the stand.
  game.step(6);
  ASSERT_GT(left.timer(0), 0);
  ASSERT_EQ(w.xscale, 1);

  tap_customer(game, right);
  game.step();
  // Without the cancel, the left customer would be served while she is on her way to the right
  // one.
  EXPECT_EQ(left.timer(0), engine::kIdle);
  EXPECT_EQ(game.g().ultimo_objeto, static_cast<double>(right.id()));
  EXPECT_EQ(w.xscale, -1);
  // Her position after this step is where the new walk began.
  const double duration = walk_steps(w.x, w.y, right.x, right.y);
  EXPECT_DOUBLE_EQ(w.velocidad, duration);
  EXPECT_EQ(right.timer(0), static_cast<int>(std::ceil(duration)));
  // The timer is read once, before the stepping begins, so this runs exactly the steps left to the
  // arrival.
  game.step(right.timer(0));
  EXPECT_EQ(w.x, restaurant::kDishStations[9].x);
  EXPECT_EQ(w.y, restaurant::kDishStations[9].y + 15);
}

// The last target is a number in the record, and a record can hold anything: a value that names
// no object cancels nothing, and the walk goes on as after a fresh day.
TEST(WaitressTest, ALastTargetThatNamesNoObjectCancelsNothing) {
  // Infinities, NaN and 1e300 fit no integer type, and converting them to one is undefined in C++.
  // The values 0.5 and -3 are ordinary numbers that still match no object.
  for (const double last : {HUGE_VAL, -HUGE_VAL, std::nan(""), 1e300, 0.5, -3.0}) {
    GameWorld game(40);
    open_floor_without_spawner(game, 20);
    Customer& customer = seat_tappable(game, 0);
    game.g().ultimo_objeto = last;
    tap_customer(game, customer);
    game.step();
    EXPECT_EQ(game.g().ultimo_objeto, static_cast<double>(customer.id())) << last;
    EXPECT_GT(customer.timer(0), 0) << last;
  }
}

TEST(WaitressTest, TapsOnATableAreRefusedWhileItIsNotReady) {
  // Each setup leaves a different condition unmet, and the outcome must be the same for all four:
  // no target recorded, no arrival armed and no change of pose.
  enum class Setup { FadingIn, NotSeated, BubbleWhileFading, UnderLetsGo };
  for (Setup setup :
       {Setup::FadingIn, Setup::NotSeated, Setup::BubbleWhileFading, Setup::UnderLetsGo}) {
    GameWorld game(41);
    Customer* c = nullptr;
    if (setup == Setup::UnderLetsGo) {
      game.start_day(20);
      game.step(100);
      c = game.find_as<Customer>("cliente1");
      c->visible = true;  // as if seated: only the banner stands in the way
      c->alpha = 1;
      tap_customer(game, *c);
    } else {
      open_floor_without_spawner(game, 20);
      c = game.find_as<Customer>("cliente1");
      if (setup == Setup::FadingIn) {
        game.g().mesa[1] = 1;
        c->arm(1, 1);
        game.step(30);
        tap_customer(game, *c);
      } else if (setup == Setup::NotSeated) {
        tap_customer(game, *c);
      } else {
        seat_tappable(game, 1);
        game.step(c->timer(2));
        // The bubble is already showing, so the customer's alpha is the one thing in the way. Even
        // 0.99 refuses the tap: the fade must be complete.
        c->alpha = 0.99;
        tap_bubble(game, 1);
      }
    }
    game.step();
    const int which = static_cast<int>(setup);
    EXPECT_EQ(game.g().ultimo_objeto, 0) << which;
    EXPECT_EQ(c->timer(0), engine::kIdle) << which;
    EXPECT_EQ(waitress(game).sprite_name(), "camarera_parada") << which;
  }
}

TEST(WaitressTest, MoneyOnATableBlocksOnlyThatTable) {
  GameWorld game(42);
  open_floor_without_spawner(game, 20);
  if (game.world().kind_id("dinero1") < 0) GTEST_SKIP() << "the money is not built yet";
  Customer& blocked = seat_tappable(game, 1);
  Customer& free = seat_tappable(game, 2);
  // Waits for the later of the two orders, so that both bubbles show and the tap on the blocked
  // table's bubble has something to hit.
  game.step(std::max(blocked.timer(2), free.timer(2)));
  const auto& spot = restaurant::kCustomerTables[1];
  game.world().create("dinero1", spot.money_x, spot.money_y);

  tap_customer(game, blocked);
  game.step();
  tap_bubble(game, 1);
  game.step();
  // Neither the customer nor its bubble took the tap, so the record still holds the 0 of a fresh
  // day.
  EXPECT_EQ(game.g().ultimo_objeto, 0);
  EXPECT_EQ(blocked.timer(0), engine::kIdle);

  tap_customer(game, free);
  game.step();
  EXPECT_EQ(game.g().ultimo_objeto, static_cast<double>(free.id()));
}

// The offsets are added to her position: at x 300, slot 1 stands at 217 in the standing pose.
// Mirroring changes nothing there, but in the walking poses xscale -1 moves the displays to her
// other side, where they are 20 px apart instead of 17.
TEST(WaitressTest, TrayDisplaysFollowHerPoseAndFacing) {
  struct Case {
    const char* pose;
    double xscale;
    double dx0, dx1, dx2, dy;
  };
  const Case cases[] = {
      {"camarera_parada", 1, -100, -83, -66, -44},
      {"camarera_parada", -1, -100, -83, -66, -44},
      {"camarera_izquierda", 1, -100, -83, -66, -45},
      {"camarera_izquierda_ojos_abajo", 1, -100, -83, -66, -45},
      {"camarera_izquierda", -1, 100, 80, 60, -45},
      {"camarera_izquierda_ojos_abajo", -1, 100, 80, 60, -45},
  };
  for (const Case c : cases) {
    GameWorld game;
    game.start_day(1);
    Waitress& w = waitress(game);
    w.set_sprite(c.pose);
    w.xscale = c.xscale;
    w.x = 300;
    w.y = 320;
    game.step();
    SCOPED_TRACE(std::string(c.pose) + " " + std::to_string(c.xscale));
    EXPECT_EQ(game.find("servido0")->x, 300 + c.dx0);
    EXPECT_EQ(game.find("servido1")->x, 300 + c.dx1);
    EXPECT_EQ(game.find("servido2")->x, 300 + c.dx2);
    for (const char* kind : {"servido0", "servido1", "servido2"}) {
      EXPECT_EQ(game.find(kind)->y, 320 + c.dy);
    }
  }
}

TEST(WaitressTest, TrayDisplaysStayPutForAnyOtherPicture) {
  GameWorld game;
  game.start_day(1);
  // Lets the displays settle on her first, so that the position remembered is one they took by
  // following her.
  game.step();
  const double x = game.find("servido1")->x, y = game.find("servido1")->y;
  Waitress& w = waitress(game);
  w.set_sprite("personaje0");
  // Without this shift, displays that still followed her would end up in the same place and the
  // test could not tell.
  w.x += 50;
  game.step();
  EXPECT_EQ(game.find("servido1")->x, x);
  EXPECT_EQ(game.find("servido1")->y, y);
}

// The walk rules every target shares, driven straight through the command with a target whose
// timers do nothing.
TEST(WaitressTest, LevelXAndZeroDurationRules) {
  // A target level with her, compare_dx 0, is reached without a walk unless equal_faces_left is
  // set. The zero_becomes_one flag matters when the distance is 0: it decides whether timer 0 is
  // armed with 1 or stays idle.
  struct Case {
    const char* name;
    double compare_dx;  // compare x relative to her x
    bool equal_faces_left, zero_becomes_one, timer1, distance_is_her_spot;
    int timer0_expected, timer1_expected;
    bool walks;
  };
  const Case cases[] = {
      {"level station", 0, false, false, false, false, 1, engine::kIdle, false},
      {"level machine", 0, false, true, true, false, 1, 1, false},
      {"level customer", 0, true, false, false, false, 7, engine::kIdle, true},
      {"zero becomes one", 10, false, true, false, true, 1, engine::kIdle, true},
      {"zero stays zero", 10, false, false, false, true, engine::kIdle, engine::kIdle, true},
  };
  for (const Case c : cases) {
    GameWorld game;
    game.start_day(1);
    Waitress& w = waitress(game);
    engine::Object& target = *game.find("servido1");
    restaurant::WalkOrder order;
    order.compare_x = w.x + c.compare_dx;
    order.equal_faces_left = c.equal_faces_left;
    order.zero_becomes_one = c.zero_becomes_one;
    order.arms_timer1_too = c.timer1;
    // The stand is 30 px to the side and 40 px down, a 50 px walk. In the zero cases the distance
    // is measured to her own spot instead, so the duration is 0 although she still has a stand to
    // go to.
    order.stand_x = w.x - 30;
    order.stand_y = w.y + 40;
    order.distance_x = c.distance_is_her_spot ? w.x : w.x - 30;
    order.distance_y = c.distance_is_her_spot ? w.y : w.y + 40;  // 50 px: 6.67 steps, so 7
    restaurant::send_waitress(game.world(), target, order);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(game.g().ultimo_objeto, static_cast<double>(target.id()));
    EXPECT_EQ(target.timer(0), c.timer0_expected);
    EXPECT_EQ(target.timer(1), c.timer1_expected);
    EXPECT_EQ(w.sprite_name(), c.walks ? "camarera_izquierda" : "camarera_parada");
    // Without a walk the destination keeps the 0 it has at the start of the day.
    EXPECT_EQ(w.destx, c.walks ? order.stand_x : 0);
  }
}

TEST(WaitressTest, LevelTapDuringAWalkLetsTheWalkGoOn) {
  GameWorld game;
  game.start_day(1);
  Waitress& w = waitress(game);
  engine::Object& first = *game.find("servido1");
  engine::Object& second = *game.find("servido2");
  restaurant::WalkOrder walk;
  walk.compare_x = w.x - 1;
  // 150 px at 7.5 px a step makes the walk 20 steps long, so 5 steps now and 15 after the second
  // order complete it exactly.
  walk.stand_x = w.x - 150;
  walk.stand_y = w.y;
  walk.distance_x = walk.stand_x;
  walk.distance_y = w.y;
  restaurant::send_waitress(game.world(), first, walk);  // 20 steps left
  game.step(5);
  // The stand and distance are left at their defaults, because a level target does not start a
  // move.
  restaurant::WalkOrder level;
  level.compare_x = w.x;
  restaurant::send_waitress(game.world(), second, level);
  // The two halves of a walk part here: the first target loses its arrival, but her movement is
  // untouched and ends at the first stand.
  EXPECT_EQ(first.timer(0), engine::kIdle);
  EXPECT_EQ(second.timer(0), 1);
  game.step(15);
  EXPECT_EQ(w.x, walk.stand_x);
  EXPECT_EQ(w.destx, walk.stand_x);
}

TEST(WaitressTest, StandingUpFacesHerFrontAgain) {
  GameWorld game;
  game.start_day(1);
  Waitress& w = waitress(game);
  // Pose, mirroring and animation speed are all set away from their standing values, so the test
  // shows that each one is restored. The call acts at once and needs no step.
  w.set_sprite("camarera_izquierda_ojos_abajo");
  w.xscale = -1;
  w.frame_speed = 0.5;
  restaurant::stand_waitress(game.world());
  EXPECT_EQ(w.sprite_name(), "camarera_parada");
  EXPECT_EQ(w.frame_speed, 0.33);
  EXPECT_EQ(w.xscale, 1);
}

}  // namespace
