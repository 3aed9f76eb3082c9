// The floor's decorations: drawn from the state, never objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "restaurant/floor_day.hpp"
#include "restaurant/layout.hpp"

namespace {

using testing_support::GameWorld;
using testing_support::open_day;

// Draws the world afresh on each call, without a step, so a change to the state shows in the next
// call. The flag picks the top list instead of the ordinary sprites; an empty result means the
// sprite is not on screen.
std::vector<engine::SpriteDraw> drawn_of(engine::World& world, const std::string& sprite,
                                         bool top = false) {
  const auto id = world.sprites().find(sprite);
  // Kept in a named variable because the loop below walks a list inside it, which has to outlive
  // the loop.
  const engine::DrawList frame = world.draw();
  std::vector<engine::SpriteDraw> out;
  for (const auto& d : top ? frame.top : frame.sprites) {
    if (d.sprite == id) out.push_back(d);
  }
  return out;
}

TEST(FloorDressing, TheGoalMeterFillsWithTheScoreAndStopsFull) {
  struct Case {
    double score, share;
    int frame;
  };
  // The goal of day 1 is 1000, so 250 fills a quarter. The full frame waits for the goal itself:
  // 999 still has frame 0, and 4000 is held at a share of 1.
  for (const Case c :
       {Case{250, 0.25, 0}, Case{999, 0.999, 0}, Case{1000, 1, 1}, Case{4000, 1, 1}}) {
    GameWorld game;
    open_day(game, 1);
    game.g().score = c.score;
    const auto fill = drawn_of(game.world(), "meta_relleno");
    ASSERT_EQ(fill.size(), 1u) << c.score;
    EXPECT_DOUBLE_EQ(fill[0].xscale, c.share);
    EXPECT_EQ(fill[0].frame, c.frame);
    EXPECT_EQ(drawn_of(game.world(), "meta_barra").size(), 1u);
  }
  // At a score of 0 the fill is left out altogether rather than drawn with no width.
  GameWorld empty;
  open_day(empty, 1);
  EXPECT_TRUE(drawn_of(empty.world(), "meta_relleno").empty());
}

// Met reads by the tick as well as the fill's colour, and stays met when spending takes the score
// back below the goal.
TEST(FloorDressing, AMetGoalPutsATickOnTheMetersFlag) {
  GameWorld game;
  open_day(game, 1);
  game.g().score = 999;
  game.step();
  EXPECT_TRUE(drawn_of(game.world(), "meta_hecho").empty());
  game.g().score = 1000;
  game.step();
  ASSERT_EQ(game.g().goal_reached, 1);
  EXPECT_EQ(drawn_of(game.world(), "meta_hecho").size(), 1u);
  game.g().score = 400;
  game.step();
  EXPECT_EQ(drawn_of(game.world(), "meta_hecho").size(), 1u);
}

// The glass under the spout fills with the shake's ticks, stands at the machine's jitter and
// gives way to the cola itself.
TEST(FloorDressing, TheColaGlassFillsWhileTheMachinePours) {
  GameWorld game;
  open_day(game, 1);
  EXPECT_TRUE(drawn_of(game.world(), "cola_llenando").empty());
  engine::Object* machine = game.find("maquina_bebidas");
  machine->arm(1, 1);  // as at her arrival
  int last = -1;
  for (int step = 1; step <= 338; ++step) {
    game.step();
    const auto glass = drawn_of(game.world(), "cola_llenando");
    ASSERT_EQ(glass.size(), 1u) << step;
    EXPECT_GE(glass[0].frame, last) << step;
    last = glass[0].frame;
    EXPECT_EQ(glass[0].x, machine->x);
  }
  EXPECT_EQ(last, 11);
  game.step();
  ASSERT_TRUE(game.find("comida0")->visible);
  EXPECT_TRUE(drawn_of(game.world(), "cola_llenando").empty());
}

// The coins' sparks are thrown over the score and drawn above every text: the number is drawn
// again above them wherever one reaches it, and only then.
TEST(FloorDressing, TheScoresNumberStaysAboveTheCoinSparks) {
  GameWorld game;
  open_day(game, 1);
  game.g().score = 340;
  game.step(40);
  const engine::Object* label = game.find("label_score");
  const double x = label->x + 42, y = label->y - 2;
  EXPECT_TRUE(drawn_of(game.world(), "fuente2", true).empty());
  game.world().firework_burst(x + 20, y + 8, engine::BurstSize::Large, 0xFFE040);
  game.step();
  const auto over = drawn_of(game.world(), "fuente2", true);
  ASSERT_EQ(over.size(), 3u);
  const engine::DrawList frame = game.world().draw();
  for (size_t i = 0; i < over.size(); ++i) {
    const auto glyph = std::find(frame.texts.begin(), frame.texts.end(), over[i]);
    EXPECT_NE(glyph, frame.texts.end()) << i;  // the very glyph the label draws
  }
  EXPECT_EQ(over[0].x, x);
  EXPECT_EQ(over[0].y, y);

  GameWorld far;
  open_day(far, 1);
  far.step(40);
  far.world().firework_burst(200, 200, engine::BurstSize::Large, 0xFFE040);
  far.step();
  EXPECT_TRUE(drawn_of(far.world(), "fuente2", true).empty());
}

TEST(FloorDressing, TheClockShowsTheShareOfTheDayGone) {
  GameWorld game;
  open_day(game, 1);
  // At the very start the sector may be missing or show its first frame; both count as no time
  // gone.
  EXPECT_TRUE(drawn_of(game.world(), "reloj_sector").empty() ||
              drawn_of(game.world(), "reloj_sector")[0].frame == 0);
  game.step(3600);
  const auto half = drawn_of(game.world(), "reloj_sector");
  ASSERT_EQ(half.size(), 1u);
  EXPECT_EQ(half[0].frame, 11);
}

// The paused floor's decorations freeze with it, beneath the panel, even where what they show
// changes meanwhile.
TEST(FloorDressing, ThePausedFloorKeepsItsDecorationsBeneathThePanel) {
  GameWorld game;
  open_day(game, 1);
  game.g().score = 300;
  game.tap(restaurant::kPauseButtonX, restaurant::kPauseButtonY);
  game.step();
  ASSERT_TRUE(game.exists("cartel_pausa"));
  const auto meter = drawn_of(game.world(), "meta_relleno");
  ASSERT_EQ(meter.size(), 1u);
  game.g().score = 600;
  game.step(50);
  EXPECT_EQ(drawn_of(game.world(), "meta_relleno"), meter);
  const engine::DrawList frame = game.world().draw();
  EXPECT_EQ(frame.sprites.back().sprite, game.find("cartel_pausa")->sprite);
  EXPECT_TRUE(frame.top.empty());

  game.tap(427, 240);
  game.step();
  ASSERT_FALSE(game.exists("cartel_pausa"));
  ASSERT_EQ(drawn_of(game.world(), "meta_relleno").size(), 1u);
  EXPECT_GT(drawn_of(game.world(), "meta_relleno")[0].xscale, meter[0].xscale);
}

TEST(FloorDressing, TheTelephoneRingsWhileAStationStandsEmpty) {
  GameWorld game;
  open_day(game, 1);
  EXPECT_TRUE(drawn_of(game.world(), "telefono_aviso").empty());
  // The object is placed by hand, so no stock has to be used up first.
  game.world().create("comida2_parpa", 285, 405);
  EXPECT_EQ(drawn_of(game.world(), "telefono_aviso").size(), 1u);
  game.tap(*game.find("telefono"));
  game.step();
  EXPECT_TRUE(drawn_of(game.world(), "telefono_aviso").empty());  // the panel is open
}

TEST(FloorDressing, LockedCardsFillThePanelUntilEachDishIsUnlocked) {
  // Dishes 1 to 3 are open from the start and nine more unlock as days are completed. By day 12
  // the wins on days 1, 2, 5, 7, 9 and 11 have opened six, leaving three locked.
  for (const auto& [day, locked] : {std::pair{1, 9}, {2, 8}, {12, 3}, {19, 0}, {20, 0}}) {
    GameWorld game;
    open_day(game, day);
    game.tap(*game.find("telefono"));
    game.step(5);
    EXPECT_TRUE(drawn_of(game.world(), "comprar_bloqueado").empty());  // items not there yet
    game.step(10);
    EXPECT_EQ(drawn_of(game.world(), "comprar_bloqueado").size(), static_cast<size_t>(locked))
        << "day " << day;
  }
}

TEST(FloorDressing, APaidCustomerBeamsUntilLeavingAndAnAngryOneGetsABurstAndACross) {
  GameWorld game;
  open_day(game, 1);
  engine::Object* customer = game.find("cliente0");
  customer->visible = true;
  customer->alpha = 1;
  game.world().create("dinero0", 163, 206);
  customer->arm(3, 45);  // as the serve does
  game.step();
  EXPECT_EQ(drawn_of(game.world(), "reaccion_feliz").size(), 1u);
  EXPECT_EQ(drawn_of(game.world(), "reaccion_corazon").size(), 3u);
  customer->arm(3, 300);  // still waiting: no reaction
  EXPECT_TRUE(drawn_of(game.world(), "reaccion_feliz").empty());
  game.world().create("cara_enfadada", 200, 100);
  EXPECT_EQ(drawn_of(game.world(), "reaccion_enfado").size(), 1u);
  EXPECT_EQ(drawn_of(game.world(), "reaccion_cruz").size(), 1u);
}

TEST(FloorDressing, AFullBasketShowsATickInsteadOfItsPlus) {
  GameWorld game;
  open_day(game, 1);
  // A dish holds 3 portions at most; the others start the day with 3 and are full already.
  game.g().total_comida[2] = 1;  // dish 2 can take two more portions
  game.tap(*game.find("telefono"));
  game.step(15);
  EXPECT_EQ(drawn_of(game.world(), "comprar_lleno").size(), 2u);  // dishes 1 and 3
  for (int i = 0; i < 2; ++i) {
    game.tap(*game.find("comprar_comida2"));
    game.step();
  }
  // Two taps bring dish 2 to 1 + 2 = 3, and its plus gives way to the third tick. The portions
  // count as soon as they are in the basket, before they are paid for.
  EXPECT_EQ(drawn_of(game.world(), "comprar_lleno").size(), 3u);
}

TEST(FloorDressing, TheGuideHandShowsOnlyOnDayOneBeforeAnyWin) {
  struct Case {
    int day;
    double hscore;
    bool shown;
  };
  for (const Case c : {Case{1, 0, true}, Case{1, 1000, false}, Case{2, 0, false}}) {
    GameWorld game;
    open_day(game, c.day);
    game.g().hscore = c.hscore;
    // Ample time: the first tick comes at most 90 + 300 steps after the day is set up, and the
    // clock is already running here.
    game.step(400);  // the first customer has sat down and ordered
    EXPECT_EQ(drawn_of(game.world(), "mano_guia", true).size(), c.shown ? 1u : 0u) << c.day;
  }
}

}  // namespace

// The badge says sold out by its sign as well as its red, and stands in front of the waitress
// when she is at the empty station; it blinks with the plate.
TEST(FloorDressing, AnEmptyStationWearsItsSoldOutBadgeInFrontOfTheWaitress) {
  GameWorld game;
  open_day(game, 1);
  EXPECT_TRUE(drawn_of(game.world(), "agotado").empty());
  engine::Object* plate = game.world().create("comida2_parpa", 285, 405);
  engine::Object* waitress = game.find("camarera");
  waitress->x = plate->x;
  waitress->y = plate->y - 20;
  for (const int frame : {0, 1}) {
    plate->frame = frame;
    const auto badge = drawn_of(game.world(), "agotado");
    ASSERT_EQ(badge.size(), 1u);
    EXPECT_EQ(badge[0].frame, frame);
    EXPECT_NEAR(badge[0].x, plate->x, 30);
    EXPECT_NEAR(badge[0].y, plate->y, 30);
  }
  const engine::DrawList frame = game.world().draw();
  const auto at = [&](engine::SpriteId id) {
    return std::find_if(frame.sprites.begin(), frame.sprites.end(),
                        [&](const engine::SpriteDraw& d) { return d.sprite == id; });
  };
  EXPECT_GT(at(game.world().sprites().find("agotado")), at(waitress->sprite));
  game.world().destroy(plate);
  game.step();
  EXPECT_TRUE(drawn_of(game.world(), "agotado").empty());
}
