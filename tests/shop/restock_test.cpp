#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "restaurant/floor_day.hpp"
#include "restaurant/layout.hpp"
#include "shop/names.hpp"
#include "support/game_world.hpp"

namespace {

using testing_support::GameWorld;

// A ring may take any of these colours, so the test asks for membership and not for one fixed
// value.
const std::set<std::string> kSparkleColours{"0x00FFFF", "0xFF00FF", "0x00FF00", "0xC0C0C0",
                                            "0xFFA040", "0xFF0000", "0xFFFFFF", "0xFFFF00"};

// Entry 0 is dish 1, while the game's own arrays are indexed by dish number from 1.
constexpr std::array<double, 12> kFullStock{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};

// One ring effect as read back from the event log.
struct Burst {
  std::string size, color;
  double x = 0, y = 0;
};

// A floor day with the restock panel at hand, sound on.
class Floor {
 public:
  // The values are written after the day has started and run a step, so nothing set up by the
  // start replaces them. The stock is shifted by one place on the way: stock[0] goes to
  // total_comida[1].
  Floor(int day, const std::array<double, 12>& stock, double score = 500) {
    game.start_day(day);
    game.step();
    g().musica = 1;
    g().score = score;
    g().nuevos_puntos = 0;
    for (size_t d = 1; d <= 12; ++d) g().total_comida[d] = stock[d - 1];
    g().indicador_cantidad.fill(0);
  }

  // Taps the telephone; returns the step that took the tap.
  std::uint64_t tap_telephone() {
    game.tap(restaurant::kTelephoneX, restaurant::kTelephoneY);
    game.step();
    return now();
  }
  // Opens the panel and waits for its controls.
  void open_panel() {
    tap_telephone();
    // The controls are laid out ten steps after the tap is taken, so after this the items, OK and
    // the close button can be tapped.
    game.step(10);
  }
  // Taps the first object of a kind at its origin; returns the step that took the tap.
  std::uint64_t tap(const std::string& kind) {
    engine::Object* o = game.find(kind);
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. A missing
    // object fails the test, and the null check lets the step go on without a tap.
    EXPECT_NE(o, nullptr) << kind;
    if (o) game.tap(*o);
    game.step();
    return now();
  }
  std::uint64_t tap_item(int dish) { return tap(shop::item_kind(dish)); }

  // The global array holds object ids as plain numbers, with 0 for a dish that has no indicator,
  // so the id is cast back before the lookup.
  engine::Object* indicator_of(int dish) {
    return game.world().get(
        static_cast<engine::ObjectId>(g().indicador_cantidad[static_cast<size_t>(dish)]));
  }
  // The number the balance label writes this frame.
  std::string balance_text() {
    const engine::Object* label = game.find(std::string(shop::kBalanceLabel));
    if (!label) return {};
    std::string text;
    // The text is rebuilt from the glyphs drawn on the label's line within 300 units to its right.
    // Frame 0 is the space, character 32, so frame 18 gives character 50, "2", and frame 13 gives
    // the minus sign. The characters come out in drawing order.
    for (const auto& glyph : game.world().draw().texts) {
      if (glyph.y == label->y && glyph.x >= label->x && glyph.x < label->x + 300) {
        text += static_cast<char>(32 + glyph.frame);
      }
    }
    return text;
  }
  std::vector<Burst> rings_in(std::uint64_t step) const {
    std::vector<Burst> out;
    for (const auto& e : game.events()) {
      if (e.step != step || e.type != "effect") continue;
      Burst b;
      bool ring = false;
      // The fields are gathered first and the burst is kept only if the effect proved to be a
      // ring, so the order of the fields in the event does not matter.
      for (const auto& f : e.fields) {
        if (f.name == "effect") ring = std::get<std::string>(f.value) == "ring";
        if (f.name == "size") b.size = std::get<std::string>(f.value);
        if (f.name == "color") b.color = std::get<std::string>(f.value);
        if (f.name == "x") b.x = std::get<double>(f.value);
        if (f.name == "y") b.y = std::get<double>(f.value);
      }
      if (ring) out.push_back(b);
    }
    return out;
  }
  // True when the panel, its controls and the items are gone and the stored indicator ids are back
  // to 0, so no id is left pointing to a removed object.
  bool panel_parts_gone() {
    for (const char* kind : {"cartel_comprar", "cerrar_cartel_comprar", "ok_cartel_comprar",
                             "label_score_compras", "cantidad_comida"}) {
      if (game.exists(kind)) return false;
    }
    for (int dish = 1; dish <= 12; ++dish) {
      if (game.exists(shop::item_kind(dish))) return false;
      if (g().indicador_cantidad[static_cast<size_t>(dish)] != 0) return false;
    }
    return true;
  }
  // Lets a test skip what depends on a kind that the world does not know; such a kind has a
  // negative id.
  bool registered(const std::string& kind) { return game.world().kind_id(kind) >= 0; }
  std::uint64_t now() { return game.world().steps(); }
  core::Globals& g() { return game.g(); }

  GameWorld game{3};
};

TEST(RestockTest, PanelPopsOpenAndLaysOutItsControlsTenStepsLater) {
  Floor floor(1, {1, 0, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3});
  auto& g = floor.g();
  // A leftover cost, so that the 0 checked below shows that opening resets it.
  g.importe_comprado = 99;
  const auto opened = floor.tap_telephone();
  const engine::Object* panel = floor.game.find("cartel_comprar");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->x, 427);
  EXPECT_EQ(panel->y, 240);
  EXPECT_EQ(panel->xscale, 0);
  EXPECT_EQ(g.importe_comprado, 0);
  for (size_t d = 1; d <= 12; ++d) EXPECT_EQ(g.compra[d], g.total_comida[d]) << d;

  // Nine steps after the tap the controls are still missing and at ten they are there. The ring
  // sounds one step after the tap was taken.
  floor.game.step(9);
  EXPECT_FALSE(floor.game.exists("ok_cartel_comprar"));
  EXPECT_EQ(floor.game.plays_of("riiiiing"), std::vector<std::uint64_t>{opened + 1});
  floor.game.step();
  struct Placed {
    const char* kind;
    double x, y;
  };
  for (const Placed p :
       {Placed{"cerrar_cartel_comprar", 837, 31}, Placed{"ok_cartel_comprar", 816, 421},
        Placed{"label_score_compras", 155, 422}, Placed{"comprar_comida1", 128, 96},
        Placed{"comprar_comida2", 320, 96}, Placed{"comprar_comida3", 512, 96}}) {
    const engine::Object* o = floor.game.find(p.kind);
    ASSERT_NE(o, nullptr) << p.kind;
    EXPECT_EQ(o->x, p.x) << p.kind;
    EXPECT_EQ(o->y, p.y) << p.kind;
  }
  // Day 1 offers the first three dishes, so the fourth has neither an item nor an indicator id.
  EXPECT_FALSE(floor.game.exists("comprar_comida4"));
  for (int dish = 1; dish <= 3; ++dish) {
    const engine::Object* item = floor.game.find(shop::item_kind(dish));
    const engine::Object* indicator = floor.indicator_of(dish);
    ASSERT_NE(indicator, nullptr) << dish;
    EXPECT_EQ(indicator->kind_name(), "cantidad_comida");
    EXPECT_EQ(indicator->x, item->x + 40);
    EXPECT_EQ(indicator->y, item->y + 35);
    // The frame is the number of portions, here 1, 0 and 2, and a speed of 0 keeps it from running
    // on as an animation.
    EXPECT_EQ(indicator->frame, g.total_comida[static_cast<size_t>(dish)]);
    EXPECT_EQ(indicator->frame_speed, 0);
  }
  EXPECT_EQ(g.indicador_cantidad[4], 0);

  // Twenty steps after the tap the panel has grown from scale 0 to full size.
  floor.game.step(10);
  EXPECT_EQ(panel->xscale, 1);
  EXPECT_EQ(panel->yscale, 1);
}

TEST(RestockTest, ItemsAreOfferedFromTheirDishesUnlockDays) {
  struct Case {
    int day, last_item;
  };
  // Several days are the last before another dish arrives: day 5 still ends at dish 5, since dish
  // 6 comes on day 6.
  for (const Case c : {Case{1, 3}, Case{2, 4}, Case{5, 5}, Case{6, 6}, Case{9, 7}, Case{11, 8},
                       Case{13, 9}, Case{16, 10}, Case{18, 11}, Case{20, 12}}) {
    Floor floor(c.day, kFullStock);
    floor.open_panel();
    for (int dish = 1; dish <= 12; ++dish) {
      EXPECT_EQ(floor.game.exists(shop::item_kind(dish)), dish <= c.last_item)
          << "day " << c.day << " dish " << dish;
    }
  }
  // Where the last row stands: two items lower than the two before them.
  Floor floor(20, kFullStock);
  floor.open_panel();
  struct Spot {
    int dish;
    double x, y;
  };
  for (const Spot s : {Spot{4, 688, 96}, Spot{5, 128, 224}, Spot{8, 688, 224}, Spot{9, 128, 336},
                       Spot{10, 320, 336}, Spot{11, 512, 352}, Spot{12, 688, 352}}) {
    const engine::Object* item = floor.game.find(shop::item_kind(s.dish));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->x, s.x) << s.dish;
    EXPECT_EQ(item->y, s.y) << s.dish;
  }
}

TEST(RestockTest, EachTapAddsOnePortionAtTheItemsPriceUpToThree) {
  Floor floor(19, {1, 3, 3, 3, 3, 3, 3, 0, 3, 3, 2, 3});
  floor.open_panel();
  auto& g = floor.g();
  struct Case {
    int dish;
    double basket_after;  // 3 means a further tap is refused
    bool accepted;
    double cost_after;
  };
  // The cases run in order on one panel, so the cost adds up: two portions of dish 1 at 15 make
  // 30, three of dish 8 at 5 make 45, and one of dish 11 at 5 makes 50. A refused tap leaves
  // basket and cost as they were.
  const Case cases[] = {
      {1, 2, true, 15},  {1, 3, true, 30},  {1, 3, false, 30},  // dish 1 from 1 portion
      {4, 3, false, 30},                                        // full station: nothing to buy
      {8, 1, true, 35},  {8, 2, true, 40},  {8, 3, true, 45},
      {8, 3, false, 45}, {11, 3, true, 50}, {11, 3, false, 50},
  };
  for (const Case& c : cases) {
    const auto tapped = floor.tap_item(c.dish);
    const engine::Object* item = floor.game.find(shop::item_kind(c.dish));
    EXPECT_EQ(g.compra[static_cast<size_t>(c.dish)], c.basket_after) << c.dish;
    EXPECT_EQ(g.importe_comprado, c.cost_after) << c.dish;
    EXPECT_EQ(floor.indicator_of(c.dish)->frame, c.basket_after) << c.dish;
    // An accepted tap enlarges the item for a single step; it is back to 1 on the next, when the
    // sound and the ring come.
    EXPECT_EQ(item->xscale, c.accepted ? 1.15 : 1) << c.dish;
    floor.game.step();
    EXPECT_EQ(item->xscale, 1);
    const auto clings = floor.game.plays_of("cling_money");
    // Sounds from earlier cases stay in the log, so the last one must belong to this very tap.
    const bool cling_now = !clings.empty() && clings.back() == tapped + 1;
    EXPECT_EQ(cling_now, c.accepted) << c.dish;
    const auto rings = floor.rings_in(tapped + 1);
    // The count has to be asserted before rings[0] is read, or a missing ring would index an empty
    // vector.
    ASSERT_EQ(rings.size(), c.accepted ? 1u : 0u) << c.dish;
    if (c.accepted) {
      EXPECT_EQ(rings[0].size, "large");
      EXPECT_EQ(rings[0].x, item->x);
      EXPECT_EQ(rings[0].y, item->y);
      EXPECT_TRUE(kSparkleColours.contains(rings[0].color)) << rings[0].color;
    }
  }
  EXPECT_EQ(g.score, 500);  // nothing is charged before OK
}

TEST(RestockTest, BalanceMayGoNegativeAndOkTakesTheScoreBelowZero) {
  Floor floor(1, {0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 20);
  floor.open_panel();
  EXPECT_EQ(floor.balance_text(), "20");
  // Three portions at 15 cost 45, so a score of 20 shows as 20 - 45 = -25. The purchase is not
  // limited by the score.
  for (int i = 0; i < 3; ++i) floor.tap_item(1);
  EXPECT_EQ(floor.g().importe_comprado, 45);
  EXPECT_EQ(floor.balance_text(), "-25");
  // Points still coming in move the balance while the panel is open.
  floor.g().score = 60;
  EXPECT_EQ(floor.balance_text(), "15");
  // Puts the score back so that OK charges 45 against 20 and not against 60.
  floor.g().score = 20;

  floor.tap("ok_cartel_comprar");
  EXPECT_EQ(floor.g().score, -25);
  EXPECT_EQ(floor.g().total_comida[1], 3);
  // OK settles score and stock in the step of the tap, but the panel goes one step later; the
  // score checked again afterwards shows that the charge is not taken twice.
  EXPECT_TRUE(floor.game.exists("cartel_comprar"));
  floor.game.step();
  EXPECT_TRUE(floor.panel_parts_gone());
  EXPECT_EQ(floor.g().score, -25);
}

TEST(RestockTest, OkRewritesTheStockOfEveryDishWithABasket) {
  // Day 6: dishes 1..6 are offered, 7..12 are locked and keep the day's three portions.
  Floor floor(6, {0, 1, 3, 0, 2, 1, 3, 3, 3, 3, 3, 3});
  floor.open_panel();
  floor.tap_item(1);
  floor.tap_item(5);
  floor.tap("ok_cartel_comprar");
  // Dish 1 goes from 0 to 1 and dish 5 from 2 to 3; the rest keep their stock, including dish 4 at
  // 0. The charge is 15 for dish 1 and 10 for dish 5.
  const std::array<double, 12> expected{1, 1, 3, 0, 3, 1, 3, 3, 3, 3, 3, 3};
  for (size_t d = 1; d <= 12; ++d) EXPECT_EQ(floor.g().total_comida[d], expected[d - 1]) << d;
  EXPECT_EQ(floor.g().score, 500 - 15 - 10);
}

// The basket is copied from the stock when the panel opens, but a walk that began before may
// still take a dish while it is open: OK adds what was bought to the stock as it is now.
TEST(RestockTest, OkAddsWhatWasBoughtToTheStockAsItIsNow) {
  struct Case {
    double opened_with;
    int bought;
    double after, charged;
  };
  // In the first case the basket reaches 1 + 2 = 3 while the waitress takes the one portion in
  // stock, so OK gives 0 + 2 = 2 and charges 30. Copying the basket into the stock would give 3
  // and bring the taken portion back for nothing.
  for (const Case c : {Case{1, 2, 2, 30}, Case{2, 1, 2, 15}, Case{1, 0, 0, 0}, Case{3, 0, 2, 0}}) {
    Floor floor(1, {c.opened_with, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    floor.open_panel();
    for (int i = 0; i < c.bought; ++i) floor.tap_item(1);
    floor.game.find("comida1")->arm(0, 1);  // the waitress reaches station 1 now
    floor.game.step();
    // Makes sure that the portion really left the stock before OK; without that the case would
    // prove nothing.
    ASSERT_EQ(floor.g().total_comida[1], c.opened_with - 1);
    floor.tap("ok_cartel_comprar");

    const std::string at = std::to_string(c.opened_with) + "+" + std::to_string(c.bought);
    EXPECT_EQ(floor.g().total_comida[1], c.after) << at;
    EXPECT_EQ(floor.g().score, 500 - c.charged) << at;
    const engine::Object* station = floor.game.find("comida1");
    EXPECT_EQ(station->visible, c.after > 0) << at;
    // A station with no portions is hidden and its blinking placeholder stands in for it. With
    // stock left the frame counts the missing portions: 2 left gives frame 1.
    EXPECT_EQ(floor.game.exists("comida1_parpa"), c.after == 0) << at;
    if (c.after > 0) {
      EXPECT_EQ(station->frame, 3 - c.after) << at;
    }
  }
}

// A portion the waitress takes while the panel is open leaves the basket too: the item shows the
// station as it is now and sells the portion back, whether the tap comes in a later step or in
// the step she reaches the station.
TEST(RestockTest, TheBasketFollowsAPortionTakenWhileThePanelIsOpen) {
  for (const bool same_step : {false, true}) {
    Floor floor(1, kFullStock);
    floor.open_panel();
    auto& g = floor.g();
    floor.game.find("comida1")->arm(0, 1);  // the waitress reaches station 1 in the next step
    if (!same_step) {
      floor.game.step();
      EXPECT_EQ(g.total_comida[1], 2) << same_step;
      EXPECT_EQ(g.compra[1], 2) << same_step;
      EXPECT_EQ(floor.indicator_of(1)->frame, 2) << same_step;
    }
    floor.tap_item(1);
    EXPECT_EQ(g.total_comida[1], 2) << same_step;
    EXPECT_EQ(g.compra[1], 3) << same_step;
    EXPECT_EQ(g.importe_comprado, 15) << same_step;
    EXPECT_EQ(floor.indicator_of(1)->frame, 3) << same_step;
    floor.tap_item(1);  // full again: refused
    EXPECT_EQ(g.importe_comprado, 15) << same_step;
    floor.tap("ok_cartel_comprar");
    EXPECT_EQ(g.total_comida[1], 3) << same_step;
    EXPECT_EQ(floor.game.find("comida1")->frame, 0) << same_step;
    EXPECT_EQ(g.score, 500 - 15) << same_step;
  }
}

TEST(RestockTest, OkShowsUnlockedStationsDropsTheirPlaceholdersAndSetsTheirFrames) {
  Floor floor(6, {0, 1, 3, 0, 2, 1, 3, 3, 3, 3, 3, 3});
  if (!floor.registered("comida1") || !floor.registered("comida1_parpa")) {
    GTEST_SKIP() << "the stations are not built yet";
  }
  auto& world = floor.game.world();
  auto station = [&](int dish) { return floor.game.find(std::string(shop::station_kind(dish))); };
  // Stations 1 and 4 ran out: hidden, each with its placeholder blinking in its place.
  for (int dish : {1, 4}) {
    station(dish)->visible = false;
    world.create(shop::placeholder_kind(dish), station(dish)->x, station(dish)->y);
  }
  station(2)->frame = 0;  // a stale frame that OK must put right
  floor.open_panel();
  floor.tap_item(1);
  floor.tap("ok_cartel_comprar");

  struct Expect {
    int dish;
    bool visible, placeholder;
    double frame;
  };
  for (const Expect e :
       {Expect{1, true, false, 2}, Expect{2, true, false, 2}, Expect{3, true, false, 0},
        Expect{4, false, true, -1}, Expect{5, true, false, 1}, Expect{6, true, false, 2},
        Expect{7, false, false, 0}, Expect{12, false, false, 0}}) {
    ASSERT_NE(station(e.dish), nullptr) << e.dish;
    EXPECT_EQ(station(e.dish)->visible, e.visible) << e.dish;
    EXPECT_EQ(floor.game.exists(std::string(shop::placeholder_kind(e.dish))), e.placeholder)
        << e.dish;
    if (e.frame >= 0) {
      EXPECT_EQ(station(e.dish)->frame, e.frame) << e.dish;
    }
  }
}

// A day outside 1..20 (a damaged saved file) unlocks nothing, yet the first three dishes are
// always on offer: OK still puts their stations back.
TEST(RestockTest, OkShowsTheFirstThreeStationsOnADayOutsideTheTable) {
  Floor floor(1, {2, 3, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3});
  auto station = [&](int dish) { return floor.game.find(std::string(shop::station_kind(dish))); };
  for (int dish : {1, 3, 4}) station(dish)->visible = false;
  floor.open_panel();
  floor.g().nivel = 0;
  floor.tap("ok_cartel_comprar");
  EXPECT_TRUE(station(1)->visible);
  EXPECT_TRUE(station(3)->visible);
  EXPECT_EQ(station(3)->frame, 2);
  EXPECT_FALSE(station(4)->visible);
}

TEST(RestockTest, CloseButtonLeavesWithoutCharging) {
  Floor floor(3, {0, 2, 3, 3, 1, 3, 3, 3, 3, 3, 3, 3});
  floor.open_panel();
  floor.tap_item(1);
  floor.tap_item(5);
  const auto closed = floor.tap("cerrar_cartel_comprar");
  EXPECT_TRUE(floor.game.exists("cartel_comprar"));
  floor.game.step();
  EXPECT_EQ(floor.now(), closed + 1);
  EXPECT_TRUE(floor.panel_parts_gone());
  EXPECT_EQ(floor.g().score, 500);
  EXPECT_EQ(floor.g().total_comida[1], 0);
  EXPECT_EQ(floor.g().total_comida[5], 1);

  // The next opening starts again from the stock, at no cost.
  floor.open_panel();
  // The earlier baskets held 1 and 2; seeing 0 and 1 again shows that they were dropped and copied
  // afresh from the stock.
  EXPECT_EQ(floor.g().compra[1], 0);
  EXPECT_EQ(floor.g().compra[5], 1);
  EXPECT_EQ(floor.g().importe_comprado, 0);
}

// The floor's buttons take no tap while the panel is open: they do not show under its frame and
// its balance plate either, and come back with their taps when it closes.
TEST(RestockTest, TheFloorsButtonsLeaveThePictureWhileThePanelIsOpen) {
  Floor floor(1, kFullStock);
  const auto drawn = [&floor](const char* sprite) {
    const auto id = floor.game.world().sprites().find(sprite);
    int n = 0;
    for (const auto& d : floor.game.world().draw().sprites) n += d.sprite == id;
    return n;
  };
  const char* const buttons[] = {"btn_menu", "btn_musica"};
  for (const char* b : buttons) EXPECT_EQ(drawn(b), 1) << b;
  floor.tap_telephone();
  for (const char* b : buttons) EXPECT_EQ(drawn(b), 0) << "as it opens: " << b;
  floor.game.step(10);
  for (const char* b : buttons) EXPECT_EQ(drawn(b), 0) << "open: " << b;
  EXPECT_EQ(drawn("btn_pausa"), 0);
  const engine::Object* sound = floor.game.find("btn_musica");
  ASSERT_NE(sound, nullptr);
  floor.game.tap(*sound);
  floor.game.step();
  EXPECT_EQ(floor.g().musica, 1);
  floor.tap("cerrar_cartel_comprar");
  floor.game.step();
  ASSERT_TRUE(floor.panel_parts_gone());
  for (const char* b : buttons) EXPECT_EQ(drawn(b), 1) << "closed: " << b;
}

TEST(RestockTest, DayEndingWhileThePanelIsOpenFadesItAndClosesItWithoutCharge) {
  struct Case {
    const char* tapped;  // a control tapped 5 steps into the fade, or nothing
    int closes_after;
    double basket, stock, score;
  };
  // Left alone, or with an item tapped, the panel closes at step 15. OK or the close button tapped
  // in step 5 closes it at step 6, and OK still buys the one portion: stock 1 + 1 = 2 and score
  // 500 - 15 = 485.
  for (const Case c :
       {Case{nullptr, 15, 2, 1, 500}, Case{"comprar_comida1", 15, 3, 1, 500},
        Case{"ok_cartel_comprar", 6, 2, 2, 485}, Case{"cerrar_cartel_comprar", 6, 2, 1, 500}}) {
    const std::string name = c.tapped ? c.tapped : "nothing";
    Floor floor(1, {1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    floor.open_panel();
    floor.tap_item(1);
    // What a day-result banner does to an open panel.
    engine::Object* panel = floor.game.find("cartel_comprar");
    panel->fade(1, 0, 15, engine::Ease::Linear);
    // Timer 0 closes the panel, so it is armed with the same 15 steps as the fade.
    panel->arm(0, 15);
    floor.game.step(4);
    if (c.tapped) {
      floor.tap(c.tapped);
    } else {
      floor.game.step();
    }
    // Five steps have passed by now, so k starts at 5 with the panel's alpha at 1 - 5/15. The
    // existence check must come before the pointer is read, as the panel may have gone. The
    // controls do not fade with it.
    for (int k = 5; k < c.closes_after; ++k) {
      ASSERT_TRUE(floor.game.exists("cartel_comprar")) << name << " " << k;
      EXPECT_DOUBLE_EQ(panel->alpha, 1 - k / 15.0) << name;
      EXPECT_EQ(floor.game.find("ok_cartel_comprar")->alpha, 1) << name;
      EXPECT_EQ(floor.game.find("comprar_comida1")->alpha, 1) << name;
      floor.game.step();
    }
    EXPECT_TRUE(floor.panel_parts_gone()) << name;
    // The basket keeps its last value after the closing; only OK turns it into stock.
    EXPECT_EQ(floor.g().compra[1], c.basket) << name;
    EXPECT_EQ(floor.g().total_comida[1], c.stock) << name;
    EXPECT_EQ(floor.g().score, c.score) << name;
  }
}

TEST(RestockTest, DayFailedBannerClosesAnOpenPanelFifteenStepsLater) {
  Floor floor(1, {2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
  if (!floor.registered("level_failed")) GTEST_SKIP() << "the day result is not built yet";
  floor.open_panel();
  floor.tap_item(1);
  // The banner is created directly, in place of playing a day to its failure. The panel lasts 14
  // more steps and is gone at the 15th, with the portion in the basket neither charged nor
  // stocked.
  floor.game.world().create("level_failed", 1054, 240);
  floor.game.step(14);
  EXPECT_TRUE(floor.game.exists("cartel_comprar"));
  floor.game.step();
  EXPECT_TRUE(floor.panel_parts_gone());
  EXPECT_EQ(floor.g().score, 500);
  EXPECT_EQ(floor.g().total_comida[1], 2);
}

TEST(RestockTest, TelephoneRefusesWhileThePanelOrADayResultStands) {
  Floor floor(1, kFullStock);
  floor.open_panel();
  const auto first = floor.game.find("cartel_comprar")->id();
  floor.tap_telephone();
  floor.game.step();
  EXPECT_EQ(floor.game.world().all("cartel_comprar").size(), 1u);
  // The same id shows that the first panel stayed, and was not closed and replaced by another.
  EXPECT_EQ(floor.game.find("cartel_comprar")->id(), first);
  EXPECT_EQ(floor.game.plays_of("riiiiing").size(), 1u);

  for (const char* banner : {"level_failed", "level_completed"}) {
    Floor ended(4, kFullStock);
    // Goes on to the next banner and does not skip the whole test, so the checks above still
    // count.
    if (!ended.registered(banner)) continue;
    ended.game.world().create(banner, 1054, 240);
    ended.game.step();
    ended.tap_telephone();
    ended.game.step();
    EXPECT_FALSE(ended.game.exists("cartel_comprar")) << banner;
    EXPECT_TRUE(ended.game.plays_of("riiiiing").empty()) << banner;
  }
}

TEST(RestockTest, TelephoneOpensSilentlyWithTheSoundOff) {
  Floor floor(1, kFullStock);
  // The helper turns the sound on, so it has to be switched off after the floor is built.
  floor.g().musica = 0;
  floor.open_panel();
  EXPECT_TRUE(floor.game.exists("ok_cartel_comprar"));
  floor.tap_item(1);
  floor.tap("cerrar_cartel_comprar");
  EXPECT_TRUE(floor.game.plays_of("riiiiing").empty());
  EXPECT_TRUE(floor.game.plays_of("cling_money").empty());
}

TEST(RestockTest, TelephoneIsOnlySceneryOnTheNewRecipeScreen) {
  // Uses the world directly, since the Floor helper would start a day on the restaurant floor.
  GameWorld game;
  game.boot();
  game.g().nivel = 2;
  game.world().start("room_new_recipe");
  ASSERT_TRUE(game.exists("telefono"));
  game.tap(restaurant::kTelephoneX, restaurant::kTelephoneY);
  // Two steps cover the one that takes the tap and the next, in which the telephone would ring on
  // the floor.
  game.step(2);
  EXPECT_FALSE(game.exists("cartel_comprar"));
  EXPECT_TRUE(game.plays_of("riiiiing").empty());
}

}  // namespace

// What a purchase shows belongs to the panel: once it closes its "-15" and its ring are no longer
// drawn over the floor, though the text lives out its 30 steps as before.
TEST(RestockTest, APurchasesTextAndRingEndWithThePanel) {
  for (const char* closer : {"ok_cartel_comprar", "cerrar_cartel_comprar"}) {
    SCOPED_TRACE(closer);
    Floor floor(1, {0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    floor.open_panel();
    floor.tap_item(1);
    floor.game.step();  // the panel's sparkle
    const engine::Object* text = floor.game.find("puntos_subiendo");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(testing_support::text_at(floor.game.world(), text->x, text->y), "-15");
    EXPECT_FALSE(floor.game.world().draw().particles.empty());

    floor.tap(closer);
    floor.game.step();
    ASSERT_TRUE(floor.panel_parts_gone());
    ASSERT_TRUE(floor.game.exists("puntos_subiendo"));
    EXPECT_EQ(testing_support::text_at(floor.game.world(), text->x, text->y), "");
    EXPECT_TRUE(floor.game.world().draw().particles.empty());
  }
}

// The '+' the balance cannot pay is dimmed with a struck coin and the balance turns red (the
// tap still buys); both follow the balance as points drain in while the panel is open.
TEST(RestockTest, WhatTheBalanceCannotPayLooksUnaffordableAndFollowsTheBalance) {
  Floor floor(1, {0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 20);
  const auto& sprites = floor.game.world().sprites();
  const auto dim = sprites.find("comprar_sin_saldo"), struck = sprites.find("sin_saldo");
  struct Look {
    int dimmed = 0, struck = 0;
    std::uint32_t balance_colour = 0;
  };
  const auto look = [&] {
    Look out;
    const engine::DrawList frame = floor.game.world().draw();
    for (const auto& d : frame.sprites) {
      out.dimmed += d.sprite == dim;
      out.struck += d.sprite == struck;
    }
    const engine::Object* label = floor.game.find(std::string(shop::kBalanceLabel));
    for (const auto& glyph : frame.texts) {
      if (label && glyph.y == label->y && glyph.x >= label->x) out.balance_colour = glyph.color;
    }
    return out;
  };
  floor.open_panel();
  Look now = look();
  EXPECT_EQ(now.dimmed, 0);
  EXPECT_EQ(now.struck, 0);
  EXPECT_EQ(now.balance_colour, 0xFFFFFFu);

  floor.tap_item(1);  // 20 - 15 leaves 5, short of the next 15
  now = look();
  EXPECT_EQ(now.dimmed, 1);
  EXPECT_EQ(now.struck, 2);  // on the '+' and on the balance
  EXPECT_NE(now.balance_colour, 0xFFFFFFu);

  floor.g().score += 10;  // points drain in: 15 pays one more
  now = look();
  EXPECT_EQ(now.dimmed, 0);
  EXPECT_EQ(now.balance_colour, 0xFFFFFFu);

  floor.g().score -= 40;
  floor.tap_item(1);  // the rules still take it, into debt
  EXPECT_EQ(floor.g().compra[1], 2);
  EXPECT_EQ(floor.g().importe_comprado, 30);
  now = look();
  EXPECT_EQ(now.dimmed, 1);
  EXPECT_NE(now.balance_colour, 0xFFFFFFu);
}

// Only a tap the balance could not pay shakes its '+', and the shake dies away.
TEST(RestockTest, AnUnaffordableTapShakesItsPlusAWhile) {
  Floor floor(1, {0, 0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 10);
  const auto dim = floor.game.world().sprites().find("comprar_sin_saldo");
  const auto angles = [&] {
    std::vector<double> out;
    for (const auto& d : floor.game.world().draw().sprites) {
      if (d.sprite == dim) out.push_back(d.angle);
    }
    return out;
  };
  floor.open_panel();
  ASSERT_EQ(angles(), (std::vector<double>{0, 0}));
  floor.tap_item(2);
  bool shook = false;
  for (int i = 0; i < 5; ++i) {
    const auto now = angles();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[0], 0);  // item 1 untouched
    shook = shook || now[1] != 0;
    floor.game.step();
  }
  EXPECT_TRUE(shook);
  floor.game.step(20);
  EXPECT_EQ(angles(), (std::vector<double>{0, 0}));
}
