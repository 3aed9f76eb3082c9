// The drink machine's shake, the cola it puts out and the waitress's stand at its side.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "restaurant/object_vars.hpp"
#include "support/game_world.hpp"

namespace {

using testing_support::GameWorld;
using testing_support::var;
using Tray = std::array<double, 3>;

// Starts day 1 and keeps pointers to the machine and the cola for the tests. The opening banners
// are still up after SetUp; tests that tap the floor call pass_opening first, while those that arm
// timers directly need not.
class DrinkMachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.start_day(1);
    machine = game.find("maquina_bebidas");
    cola = game.find("comida0");
    ASSERT_NE(machine, nullptr);
    ASSERT_NE(cola, nullptr);
  }
  void pass_opening() {
    // The banners are gone after 180 steps; the bound of 400 ends the loop even if one stays up.
    for (int i = 0; i < 400 && (game.exists("cartel_day") || game.exists("lets_go")); ++i) {
      game.step();
    }
  }
  // Asked for in this step: the board's timer was armed and has not run out yet.
  bool hum_asked() { return game.find("sound")->timer(4) == 1; }
  // Each tick may move the machine by up to one pixel from its resting place on either axis, so
  // the offsets must not add up over the shake.
  bool jittered_at_most_one() {
    return std::abs(machine->x - kOrigin[0]) <= 1 && std::abs(machine->y - kOrigin[1]) <= 1;
  }

  // Resting place of the machine, which the shake has to restore exactly; the first test compares
  // it with the machine's own origx and origy.
  static constexpr std::array<double, 2> kOrigin{48, 300};
  GameWorld game;
  engine::Object* machine = nullptr;
  engine::Object* cola = nullptr;
};

TEST_F(DrinkMachineTest, ADayOpensWithNoColaOutAndTheMachineIdle) {
  EXPECT_FALSE(cola->visible);
  EXPECT_EQ(var(machine, "origx"), kOrigin[0]);
  EXPECT_EQ(var(machine, "origy"), kOrigin[1]);
  EXPECT_EQ(var(machine, "contador"), 0);
}

TEST_F(DrinkMachineTest, AShakeIs170TicksTwoStepsApartThenTheColaIsOut) {
  // The sound object is needed here because hum_asked reads its timer without a null check.
  ASSERT_NE(game.find("sound"), nullptr);
  machine->arm(1, 1);  // as at her arrival
  game.step();
  EXPECT_EQ(var(machine, "contador"), 1);
  EXPECT_TRUE(hum_asked());

  // The first tick, made in the step above, has already asked for one hum.
  int hums = 1;
  // The first tick is step 0 and the 170th follows 169 * 2 = 338 steps later, which is where the
  // loop ends.
  for (int after_first = 1; after_first <= 338; ++after_first) {
    EXPECT_FALSE(cola->visible) << after_first;
    game.step();
    const bool tick = after_first % 2 == 0;
    EXPECT_EQ(hum_asked(), tick) << after_first;
    hums += hum_asked();
    // The last tick puts the count back to 0 and the machine back in place, so the running formula
    // stops one step earlier: at 337 it gives 1 + 168 = 169.
    if (after_first < 338) {
      EXPECT_EQ(var(machine, "contador"), 1 + after_first / 2) << after_first;
      EXPECT_TRUE(jittered_at_most_one()) << after_first;
    }
  }
  EXPECT_EQ(hums, 170);
  EXPECT_TRUE(cola->visible);
  EXPECT_EQ(var(machine, "contador"), 0);
  EXPECT_EQ(machine->x, kOrigin[0]);
  EXPECT_EQ(machine->y, kOrigin[1]);
  EXPECT_EQ(machine->timer(1), engine::kIdle);
}

TEST_F(DrinkMachineTest, ATapDuringTheShakeRearmsTheTickAndTheCountGoesOn) {
  pass_opening();
  machine->arm(1, 1);
  game.step(19);  // ticks at 0, 2, ... 18 after the first; the next is one step away
  ASSERT_EQ(var(machine, "contador"), 10);
  game.tap(kOrigin[0], kOrigin[1]);
  game.step();
  const int walk = machine->timer(1);
  // The walk has to be longer than the two steps between ticks, or the delay caused by the tap
  // could not be seen.
  ASSERT_GT(walk, 2);
  EXPECT_EQ(machine->timer(0), walk);
  const double held_x = machine->x, held_y = machine->y;

  // Until she arrives the tick is put off, so the count stands still and the machine stays
  // wherever the last jitter left it.
  game.step(walk - 1);
  EXPECT_EQ(var(machine, "contador"), 10);
  EXPECT_EQ(machine->x, held_x);
  EXPECT_EQ(machine->y, held_y);
  // Both timers were set to the same walk, so the eleventh tick and her standing up fall in one
  // step.
  game.step();
  EXPECT_EQ(var(machine, "contador"), 11);
  EXPECT_EQ(game.find("camarera")->sprite_name(), "camarera_parada");

  // The remaining 159 ticks.
  game.step(2 * 159 - 1);
  EXPECT_FALSE(cola->visible);
  game.step();
  EXPECT_TRUE(cola->visible);
}

TEST_F(DrinkMachineTest, TapsAreRefusedWhileAColaIsOut) {
  pass_opening();
  cola->visible = true;
  game.tap(kOrigin[0], kOrigin[1]);
  game.step();
  EXPECT_EQ(machine->timer(0), engine::kIdle);
  EXPECT_EQ(machine->timer(1), engine::kIdle);
  EXPECT_EQ(game.g().ultimo_objeto, 0);
}

TEST_F(DrinkMachineTest, TheMachineAndTheTrashIgnoreTapsOnTheNewRecipeScreen) {
  game.world().goto_scene("room_new_recipe");
  game.step();
  ASSERT_EQ(game.world().scene_name(), "room_new_recipe");
  for (const char* kind : {"maquina_bebidas", "basura"}) {
    // Looked up again because the fixture's pointers were taken in the floor scene.
    engine::Object* target = game.find(kind);
    ASSERT_NE(target, nullptr) << kind;
    game.tap(*target);
    game.step();
    EXPECT_EQ(target->timer(0), engine::kIdle) << kind;
    EXPECT_EQ(target->timer(1), engine::kIdle) << kind;
  }
}

TEST_F(DrinkMachineTest, HerArrivalStandsHerUpOnlyInsideTheWindow) {
  struct Case {
    double x;
    bool stands;
  };
  // The window is open at both ends: 116 and 130 themselves don't count, 116.5 and 129.9 do.
  const Case cases[] = {{116, false}, {116.5, true}, {123, true}, {129.9, true}, {130, false}};
  engine::Object* waitress = game.find("camarera");
  for (const Case& c : cases) {
    // Put back for each case, since an arrival inside the window changes both sprite and scale.
    waitress->set_sprite("camarera_izquierda");
    waitress->xscale = -1;
    waitress->x = c.x;
    machine->arm(0, 1);
    game.step();
    EXPECT_EQ(waitress->sprite_name() == "camarera_parada", c.stands) << c.x;
    EXPECT_EQ(waitress->xscale, c.stands ? 1 : -1) << c.x;
  }
}

TEST_F(DrinkMachineTest, APickedUpColaTakesTheLowestSlotAndGoesFiveStepsLater) {
  cola->visible = true;
  // Slot 0 is taken and two are free, so the cola, written as 2, goes into slot 1 and is shown by
  // servido1.
  game.g().servido = {3, -1, -1};
  cola->arm(0, 1);
  game.step();
  EXPECT_EQ(game.g().servido, (Tray{3, 2, -1}));
  engine::Object* display = game.find("servido1");
  ASSERT_NE(display, nullptr);
  EXPECT_TRUE(display->visible);
  EXPECT_EQ(display->frame, 0);
  EXPECT_EQ(display->frame_speed, 0);
  game.step(4);
  EXPECT_TRUE(cola->visible);
  game.step();
  EXPECT_FALSE(cola->visible);
}

// Picked up, the cola stays in sight for five steps; a second tap then must not take another.
TEST_F(DrinkMachineTest, OneShakeGivesOneColaHoweverQuickTheSecondTap) {
  pass_opening();
  cola->visible = true;
  game.tap(*cola);
  game.step();
  // The timer holds the length of her walk, so this many steps lead exactly to the pickup.
  game.step(cola->timer(0));
  ASSERT_EQ(game.g().servido, (Tray{2, -1, -1}));
  ASSERT_TRUE(cola->visible);
  game.tap(*cola);
  // Long enough for the five steps after the pickup to pass; a second cola would show up in slot
  // 1.
  game.step(20);
  EXPECT_EQ(game.g().servido, (Tray{2, -1, -1}));
  EXPECT_FALSE(cola->visible);
}

TEST_F(DrinkMachineTest, AColaLeftByAFullTrayStaysOut) {
  cola->visible = true;
  // No slot holds -1, so the pickup finds no room; ten steps are twice the delay after which a
  // taken cola disappears.
  game.g().servido = {3, 5, 7};
  cola->arm(0, 1);
  game.step(10);
  EXPECT_EQ(game.g().servido, (Tray{3, 5, 7}));
  EXPECT_TRUE(cola->visible);
}

TEST_F(DrinkMachineTest, ATapOnTheColaPreviewsItsShareAndAimsAtTheMachineSide) {
  pass_opening();
  cola->visible = true;
  game.tap(*cola);
  game.step();
  engine::Object* preview = game.find("puntos_subiendo");
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->x, cola->x);
  EXPECT_EQ(var(preview, "ppp"), 110);
  EXPECT_EQ(game.g().ultimo_objeto, static_cast<double>(cola->id()));
  engine::Object* waitress = game.find("camarera");
  // With the machine at 48 she is sent to x 123, which lies inside the window where her arrival
  // makes her stand.
  EXPECT_EQ(var(waitress, "destx"), machine->x + 75);
  EXPECT_EQ(var(waitress, "desty"), cola->y + 50);
  // The machine under the same press refuses it: a cola is out.
  EXPECT_EQ(machine->timer(1), engine::kIdle);

  game.step(cola->timer(0));
  EXPECT_EQ(game.g().servido, (Tray{2, -1, -1}));
}

}  // namespace
