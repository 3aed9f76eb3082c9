// Serving a customer, the money it leaves and the coins that turn it into points.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "restaurant/customers.hpp"
#include "restaurant/floor_day.hpp"
#include "restaurant/object_vars.hpp"
#include "restaurant/serving.hpp"
#include "support/game_world.hpp"

namespace {

using testing_support::GameWorld;
using testing_support::var;
using Tray = std::array<double, 3>;

constexpr int kTable = 1;
constexpr double kMoneyX = 307, kMoneyY = 188;

// The fixture keeps its world behind a pointer so that a test can swap in a fresh one between
// cases of a table. Object pointers and references taken from game() belong to the world they came
// from and must be fetched again after restart().
class ServingTest : public ::testing::Test {
 protected:
  void SetUp() override { restart(); }
  // A fresh game on day 1, for each case of a table.
  void restart() {
    owned_ = std::make_unique<GameWorld>();
    owned_->start_day(1);
  }
  GameWorld& game() { return *owned_; }
  void pass_opening() {
    // The bound of 400 steps keeps a banner that never goes away from hanging the run. The loop
    // reports nothing when it gives up, so such a failure shows later, as a refused tap.
    for (int i = 0; i < 400 && (game().exists("cartel_day") || game().exists("lets_go")); ++i) {
      game().step();
    }
  }
  // Seats a customer at the table as the spawner does and waits until its order shows.
  engine::Object* seat(int table) {
    // The table is marked as taken before the arrival runs, the same order the spawner uses. Timer
    // 1 set to 1 makes the customer arrive on the next step.
    game().g().mesa[static_cast<size_t>(table)] = 1;
    engine::Object* customer = game().find("cliente" + std::to_string(table));
    customer->arm(1, 1);
    // A first dish of -2 means the table has no order yet. The wait is bounded, so a caller that
    // depends on the order has to check that it came.
    for (int i = 0; i < 400 && game().g().pe[static_cast<size_t>(table)][0] == -2; ++i)
      game().step();
    return customer;
  }
  engine::Object* customer() { return game().find("cliente" + std::to_string(kTable)); }
  void show_displays() {
    for (int slot = 0; slot < 3; ++slot)
      game().find("servido" + std::to_string(slot))->visible = true;
  }
  // Runs the check directly on the customer of kTable, without a tap or a walk. No step passes, so
  // whatever the check arms still has its full count when the test reads it.
  void serve() {
    restaurant::serve_check(game().world(), *game().world().first_as<restaurant::Customer>(
                                                "cliente" + std::to_string(kTable)));
  }
  // Landed coins go to nuevos_puntos first and drain into the score over later steps. The sum is
  // unmoved by that transfer, so it changes at a landing and not while the points trickle across.
  double paid_so_far() { return game().g().score + game().g().nuevos_puntos; }

  std::unique_ptr<GameWorld> owned_;
};

TEST_F(ServingTest, TheOrderedDishesInAnySlotOrderPayAndEmptyTheTray) {
  // Each row says which ordered dish goes in which slot: {2, 1, 0} puts pe[2] in slot 0, pe[1] in
  // slot 1 and pe[0] in slot 2.
  const std::array<std::array<int, 3>, 3> orders{{{0, 1, 2}, {2, 1, 0}, {1, 2, 0}}};
  for (const auto& order : orders) {
    restart();
    engine::Object* c = seat(kTable);
    const auto& pe = game().g().pe[kTable];
    ASSERT_NE(pe[0], -2);
    game().g().servido = {pe[static_cast<size_t>(order[0])], pe[static_cast<size_t>(order[1])],
                          pe[static_cast<size_t>(order[2])]};
    // The displays are shown by hand because writing servido directly bypasses the loading of the
    // tray. Without this the later check that they are hidden could pass for no reason.
    show_displays();
    const double score = game().g().score;

    c->arm(0, 1);  // as when the waitress reaches it
    game().step();
    const auto served = game().world().steps();
    EXPECT_EQ(game().g().servido, (Tray{-1, -1, -1}));
    for (int slot = 0; slot < 3; ++slot) {
      EXPECT_FALSE(game().find("servido" + std::to_string(slot))->visible) << slot;
    }
    // Timer 3 is the customer's departure. It was armed within this same step, so it still reads
    // its full 45.
    EXPECT_EQ(c->timer(3), 45);
    engine::Object* money = game().find("dinero" + std::to_string(kTable));
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->x, kMoneyX);
    EXPECT_EQ(money->y, kMoneyY);
    EXPECT_FALSE(game().exists("cara_enfadada"));
    // A match pays nothing by itself: the points come from the coins, once the money is tapped.
    EXPECT_EQ(game().g().score, score);
    game().step();
    EXPECT_EQ(game().plays_of("thankyou"), (std::vector<std::uint64_t>{served + 1}));
  }
}

TEST_F(ServingTest, AWrongTrayCostsPointsButNeverBelowZeroAndStaysLoaded) {
  struct Case {
    Tray tray;
    std::array<double, 3> order;
    double score;
  };
  // An order of three -2 values is a table without an order, so even a full tray counts as wrong
  // there.
  const Case cases[] = {
      {{3, 5, -1}, {3, 5, 7}, 100},    // one dish short
      {{3, 5, 11}, {3, 5, 7}, 100},    // one wrong dish
      {{3, 3, 5}, {3, 5, 7}, 100},     // one dish twice
      {{3, 5, 7}, {-2, -2, -2}, 100},  // the customer left while she walked
      {{3, 5, -1}, {3, 5, 7}, 3},      // any penalty takes it to 0
      {{3, 5, -1}, {3, 5, 7}, 0},
      {{3, 5, -1}, {3, 5, 7}, -40},  // a restock on credit: the debt stays
      {{3, 5, -1}, {3, 5, 7}, -1},
  };
  for (const Case& c : cases) {
    restart();
    game().g().pe[kTable] = c.order;
    game().g().servido = c.tray;
    // With a penalty of -15, a score of 100 becomes 85 and a score of 3 stops at 0. A score of -40
    // stays at -40, because stopping at 0 would raise it.
    game().g().score = c.score;
    const auto at = game().world().steps();
    serve();

    // After a wrong tray the customer leaves on the next step, instead of the 45 steps a correct
    // one gives.
    EXPECT_EQ(customer()->timer(3), 1);
    EXPECT_EQ(game().g().servido, c.tray);
    EXPECT_FALSE(game().exists("dinero1"));
    engine::Object* face = game().find("cara_enfadada");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->x, customer()->x + 42);
    EXPECT_EQ(face->y, customer()->y - 100);

    // One loss makes two texts with the same amount: the first starts at the customer, the second
    // above the score label. The checks below rely on that creation order.
    const auto texts = game().world().all("puntos_subiendo");
    ASSERT_EQ(texts.size(), 2u);
    const double penalty = var(texts[0], "ppp");
    // The penalty varies from run to run of the check, so the test accepts -5, -10, -15, -20 or
    // -25 and compares everything else with the value found.
    EXPECT_TRUE(penalty <= -5 && penalty >= -25 && static_cast<int>(penalty) % 5 == 0) << penalty;
    EXPECT_EQ(var(texts[1], "ppp"), penalty);
    EXPECT_EQ(texts[0]->x, customer()->x);
    EXPECT_EQ(texts[0]->y, customer()->y - 30);
    const engine::Object* label = game().find("label_score");
    EXPECT_EQ(texts[1]->x, label->x);
    EXPECT_EQ(texts[1]->y, label->y - 20);
    // The floor at 0 never lifts a score: a penalty only ever lowers it or leaves it.
    EXPECT_EQ(game().g().score, std::min(c.score, std::max(0.0, c.score + penalty))) << c.score;

    game().step(30);
    EXPECT_EQ(game().plays_of("sorry"), (std::vector<std::uint64_t>{at + 30}));
  }
}

// The text starts where the rules put it, on her chin; what shows is centred over her head and
// stays above it as it rises. The score's copy shows where it is.
TEST_F(ServingTest, AWrongServesLossShowsOverTheCustomersHead) {
  game().g().pe[kTable] = {3, 5, 7};
  game().g().servido = {3, 5, -1};
  serve();
  const auto texts = game().world().all("puntos_subiendo");
  ASSERT_EQ(texts.size(), 2u);
  const engine::Object* c = customer();
  const auto& picture = game().world().sprites().info(c->sprite);
  // A sprite is drawn with its origin on the object's position, so its top edge lies origin_y
  // above y. The font's origin is taken off the glyphs below in the same way.
  const double head_top = c->y - picture.origin_y;
  const auto& font = game().world().sprites().info(game().world().sprites().find("fuente2"));
  // The frame is examined before the step, so the first pass sees the text where it was created
  // and the last one sees it after 28 steps.
  for (int k = 0; k < 29; ++k, game().step()) {
    const engine::DrawList frame = game().world().draw();
    // The limits start inside out, left far above right. If no glyph passes the filter they stay
    // that way, and the assertion that right exceeds left fails instead of the test passing on an
    // empty picture.
    double left = 1e9, right = -1e9, bottom = -1e9;
    for (const auto& glyph : frame.texts) {
      // The second text, at the score label, is in the same list. Keeping to glyphs within 60 px
      // sideways of the customer and not below its position leaves that one out.
      if (std::abs(glyph.x - c->x) > 60 || glyph.y > c->y) continue;  // the loss over her
      left = std::min(left, glyph.x);
      right = std::max(right, glyph.x + 19);
      bottom = std::max(bottom, glyph.y - font.origin_y + font.height);
    }
    ASSERT_GT(right, left) << k;
    EXPECT_LE(bottom, head_top) << k;
    EXPECT_NEAR((left + right) / 2, c->x, 4) << k;
  }
  EXPECT_FALSE(testing_support::text_at(game().world(), texts[1]->x, texts[1]->y).empty());
}

TEST_F(ServingTest, AnEmptyTrayOnlyStandsHerUp) {
  engine::Object* waitress = game().find("camarera");
  // She is given a mirrored walking pose first, so that the return to the unmirrored standing
  // picture is a visible change. The tray is not touched: a fresh day starts with it empty.
  waitress->set_sprite("camarera_izquierda");
  waitress->xscale = -1;
  game().g().pe[kTable] = {3, 5, 7};
  game().g().score = 40;
  serve();
  EXPECT_EQ(waitress->sprite_name(), "camarera_parada");
  EXPECT_EQ(waitress->xscale, 1);
  // The customer's departure is not armed, so it stays seated and can still be served.
  EXPECT_EQ(customer()->timer(3), engine::kIdle);
  EXPECT_FALSE(game().exists("cara_enfadada"));
  EXPECT_FALSE(game().exists("dinero1"));
  EXPECT_FALSE(game().exists("puntos_subiendo"));
  EXPECT_EQ(game().g().score, 40);
}

// The table's cola flag is written only when the customer leaves, 45 steps after the match:
// money tapped before that must still show what its coins will pay.
TEST_F(ServingTest, MoneyTappedBeforeItsCustomerLeavesShowsWhatItsCoinsPay) {
  // Dish 2 is the cola and lifts the payment from 150 to 210. The stale flag is the opposite of
  // what the order calls for, so money that trusted the flag would show the wrong amount.
  struct Case {
    std::array<double, 3> order;
    double stale_flag, payment;
  };
  for (const Case& c : {Case{{2, 3, 5}, 0, 210}, Case{{3, 5, 7}, 1, 150}}) {
    restart();
    seat(kTable);
    pass_opening();
    // The customer is really seated first, because its departure later rewrites the flag. Its
    // order is then replaced by the case's own, so the expected payment is known.
    game().g().pe[kTable] = c.order;
    game().g().coca[kTable] = c.stale_flag;  // left by the table's previous customer
    game().g().servido = c.order;
    serve();
    ASSERT_TRUE(game().exists("dinero1"));
    const double paid = paid_so_far();
    game().tap(kMoneyX, kMoneyY);
    game().step();
    const engine::Object* text = game().find("puntos_subiendo");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(var(text, "ppp"), c.payment) << c.payment;
    // Long enough for the departure 45 steps after the match and for the coins to land.
    game().step(200);
    EXPECT_EQ(game().g().coca[kTable], c.stale_flag == 1 ? 0 : 1);  // it has left since
    EXPECT_EQ(paid_so_far() - paid, c.payment);
  }
}

TEST_F(ServingTest, TheAngryFaceSwellsRisesAndGoesAfterSixtySteps) {
  game().g().pe[kTable] = {3, 5, 7};
  game().g().servido = {3, -1, -1};
  serve();
  engine::Object* face = game().find("cara_enfadada");
  ASSERT_NE(face, nullptr);
  const double y0 = face->y;
  EXPECT_EQ(face->alpha, 0.5);
  EXPECT_EQ(face->xscale, 0.5);
  // After 59 of its 60 steps the face has risen 59 px, its alpha is about 0.99 and its scale about
  // 1.48. The next step removes it, so the pointer must not be used after that.
  game().step(59);
  ASSERT_TRUE(game().exists("cara_enfadada"));
  EXPECT_DOUBLE_EQ(face->y, y0 - 59);
  EXPECT_DOUBLE_EQ(face->alpha, 0.5 + 0.5 * 59 / 60);
  EXPECT_DOUBLE_EQ(face->yscale, 0.5 + 59.0 / 60);
  game().step();
  EXPECT_FALSE(game().exists("cara_enfadada"));
}

// Everything one payment does, step by step, from the tap on the money on.
struct PaymentTrace {
  std::uint64_t tap_step = 0;
  // Stays 0 when the tap brings up no text, which no expected payment matches.
  double money_text = 0;
  std::vector<std::uint64_t> coins_thrown;
  std::vector<std::uint64_t> landings;
  std::vector<double> landing_gains;
  // Coins seen at depth -7 at some point of their flight. A set, because a coin stays there for
  // more than one look.
  std::set<engine::ObjectId> coins_high_up;
  std::vector<double> totals_shown;
  // Tells that the gains passed through nuevos_puntos instead of going straight into the score.
  bool pending_rose = false;
};

// Adds a recorder to the fixture: pay() lays money on the table without a customer, taps it and
// watches the floor for 200 observations, so that the tests can check the timing from one trace.
class PaymentTest : public ServingTest {
 protected:
  PaymentTrace pay(double cola, const char* banner_after_throw = nullptr) {
    PaymentTrace trace;
    pass_opening();
    // With no customer to serve, the flag alone decides the payment: 0 gives 150 and 1 gives 210.
    game().g().coca[kTable] = cola;
    game().world().create("dinero1", kMoneyX, kMoneyY);
    game().tap(kMoneyX, kMoneyY);
    game().step();
    trace.tap_step = game().world().steps();
    if (auto* text = game().find("puntos_subiendo")) trace.money_text = var(text, "ppp");
    EXPECT_FALSE(game().exists("dinero1"));

    std::set<engine::ObjectId> seen, totals;
    double paid = paid_so_far(), pending = game().g().nuevos_puntos;
    for (int i = 0; i < 200; ++i) {
      // The first pass looks at the tap's own step without advancing, since the first coin is
      // thrown in that step.
      if (i > 0) game().step();
      // By pass 30 the last coin, thrown 20 steps after the tap, is in the air and none has
      // landed. The banner therefore meets the whole payment at its landing.
      if (banner_after_throw && i == 30) game().world().create(banner_after_throw, 427, 240);
      for (engine::Object* coin : game().world().all("monedas1")) {
        // Objects live for many steps, so the id set makes sure a coin is recorded once, at the
        // step it first appears.
        if (seen.insert(coin->id()).second) trace.coins_thrown.push_back(game().world().steps());
        if (coin->depth == -7) trace.coins_high_up.insert(coin->id());
      }
      for (engine::Object* total : game().world().all("puntos_subiendo2")) {
        if (totals.insert(total->id()).second) trace.totals_shown.push_back(var(total, "ppp"));
      }
      if (paid_so_far() != paid) {
        trace.landings.push_back(game().world().steps());
        trace.landing_gains.push_back(paid_so_far() - paid);
        paid = paid_so_far();
      }
      if (game().g().nuevos_puntos > pending) trace.pending_rose = true;
      pending = game().g().nuevos_puntos;
    }
    return trace;
  }
};

TEST_F(PaymentTest, MoneyThrowsSixCoinsFourStepsApartEachAddingItsShare) {
  struct Case {
    double cola, payment, share;
  };
  // Six coins share the payment evenly: 150 / 6 = 25 and 210 / 6 = 35.
  for (const Case& c : {Case{0, 150, 25}, Case{1, 210, 35}}) {
    restart();
    const double score = game().g().score;
    const PaymentTrace t = pay(c.cola);

    EXPECT_EQ(t.money_text, c.payment);
    const auto s = t.tap_step;
    EXPECT_EQ(t.coins_thrown,
              (std::vector<std::uint64_t>{s, s + 4, s + 8, s + 12, s + 16, s + 20}));
    ASSERT_EQ(t.landings.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
      // The landings keep the four-step spacing of the throws, so the coins have equal flight
      // times.
      EXPECT_EQ(t.landings[i], t.landings[0] + 4 * i);
      EXPECT_EQ(t.landing_gains[i], c.share);
    }
    EXPECT_EQ(t.coins_high_up.size(), 6u);
    EXPECT_EQ(t.totals_shown, (std::vector<double>{c.payment}));  // six landings, one total
    EXPECT_TRUE(t.pending_rose);
    EXPECT_EQ(game().g().totalmonedas[kTable], 0);
    EXPECT_FALSE(game().exists("monedas1"));
    EXPECT_EQ(game().g().nuevos_puntos, 0);
    EXPECT_EQ(game().g().score, score + c.payment);
  }
}

TEST_F(PaymentTest, CoinsLandingUnderTheDayFailedBannerAddNothing) {
  struct Case {
    const char* banner;
    double gain;
  };
  for (const Case& c : {Case{"level_failed", 0}, Case{"level_completed", 150}}) {
    restart();
    const double paid = paid_so_far();
    const PaymentTrace t = pay(0, c.banner);
    EXPECT_EQ(t.coins_thrown.size(), 6u) << c.banner;
    EXPECT_FALSE(game().exists("monedas1")) << c.banner;
    EXPECT_EQ(paid_so_far() - paid, c.gain) << c.banner;
    EXPECT_EQ(t.totals_shown.size(), c.gain > 0 ? 1u : 0u) << c.banner;
  }
}

TEST_F(ServingTest, MoneyIgnoresTapsWhileHiddenOrUnderTheOpeningBanners) {
  for (const bool hidden : {false, true}) {
    restart();
    // Each case leaves one obstacle: either the money is hidden on an open floor, or it is visible
    // under the opening banners.
    if (hidden) pass_opening();
    engine::Object* money = game().world().create("dinero1", kMoneyX, kMoneyY);
    money->visible = !hidden;
    game().tap(kMoneyX, kMoneyY);
    game().step();
    EXPECT_TRUE(game().exists("dinero1")) << hidden;
    EXPECT_FALSE(game().exists("monedas1")) << hidden;
    EXPECT_FALSE(game().exists("puntos_subiendo")) << hidden;
  }
}

TEST_F(ServingTest, ATapOnAWaitingCustomerServesItAndItsMoneyPays) {
  engine::Object* c = seat(kTable);
  pass_opening();
  // A customer refuses taps until its fade-in has brought alpha to 1.
  for (int i = 0; i < 200 && c->alpha != 1; ++i) game().step();
  // A copy, not a reference, so the dishes remain known after the table's order changes.
  const auto pe = game().g().pe[kTable];
  game().g().servido = {pe[2], pe[0], pe[1]};
  const bool cola = std::count(pe.begin(), pe.end(), 2.0) == 1;

  game().tap(c->x, c->y - 20);
  for (int i = 0; i < 200 && !game().exists("dinero1"); ++i) game().step();
  ASSERT_TRUE(game().exists("dinero1"));
  const engine::Object* waitress = game().find("camarera");
  const engine::Object* serving_station = game().find("comida10");
  // The money appears on her arrival, so by now she must stand at table 1's station, 15 px below
  // its position.
  EXPECT_EQ(waitress->x, serving_station->x);
  EXPECT_EQ(waitress->y, serving_station->y + 15);

  game().step(45);  // it leaves, and its cola flag with it
  EXPECT_EQ(game().g().coca[kTable], cola ? 1 : 0);
  const double score = game().g().score;
  game().tap(kMoneyX, kMoneyY);
  game().step(200);
  EXPECT_EQ(game().g().score, score + (cola ? 210 : 150));
}

}  // namespace
