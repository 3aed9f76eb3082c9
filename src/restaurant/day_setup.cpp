/*
 * Opens a day and keeps customers coming. InitLevel puts the shared globals back to their starting
 * values but does not start its own seating timer. DayBanner shows the day number, then gives way
 * to LetsGo, which brings in the labels, arms InitLevel's first seating and, when its own time is
 * up, the clock hand. From then on the seating timer re-arms itself, and each tick may wake one
 * customer object.
 */
#include "restaurant/day_setup.hpp"

#include <array>
#include <string>
#include <string_view>

#include "audio/sound_board.hpp"
#include "core/names.hpp"
#include "engine/scene_geometry.hpp"
#include "engine/world.hpp"
#include "restaurant/customers.hpp"
#include "restaurant/day_clock.hpp"
#include "restaurant/layout.hpp"
#include "restaurant/names.hpp"

namespace restaurant {

namespace {
constexpr int kBannerSteps = 90;
constexpr double kDayNumberBelow = 125;

constexpr int kFirstTickLow = 90, kFirstTickHigh = 300;
constexpr int kTickLow = 240, kTickHigh = 420;
constexpr int kLabelSlideSteps = 20;

constexpr std::array<std::string_view, 3> kHudLabels{audio::kScoreLabel, kDayLabel, kGoalLabel};

// Later tests override earlier ones, so the lowest bound that holds wins.
double seated_limit(double nivel) {
  // A nivel of 7 passes the first three tests, going 5, 4, 3, and fails the last, so the limit is
  // 3. At 21 or above no test holds and the limit stays 0.
  double limit = 0;
  if (nivel < 21) limit = 5;
  if (nivel < 16) limit = 4;
  if (nivel < 10) limit = 3;
  if (nivel < 6) limit = 2;
  return limit;
}

bool any_table_free(const core::Globals& g) {
  for (double taken : g.mesa) {
    if (taken != 1) return true;
  }
  return false;
}
}  // namespace

// ---------------------------------------------------------------- init_level

void InitLevel::on_create(engine::World& world) {
  for (std::string_view music : audio::kDayMusics) world.stop_sound(std::string(music));
  world.stop_sound(std::string(audio::kMenuMusic));

  core::Globals& g = core::globals(world);
  g.score = 0;
  g.isPaused = 0;
  g.goal_reached = 0;
  g.ultimo_objeto = 0;
  g.clientes_sentados = 0;
  g.nuevos_puntos = 0;
  g.importe_comprado = 0;

  max_clientes_sentados = seated_limit(g.nivel);

  // A chain still running when a day ends leaves its count behind. Starting from 4, the next chain
  // at that table would stop after two coins.
  g.totalmonedas.fill(0);
  for (int d = 1; d < core::kDishes; ++d) g.total_comida[static_cast<size_t>(d)] = 3;
  // Has to be cleared together with clientes_sentados above, since seat_customer relies on the two
  // agreeing.
  g.mesa.fill(0);
  g.servido.fill(core::kEmptySlot);
  for (auto& pedido : g.pedido) {
    for (size_t i = 0; i < 3; ++i) pedido[i] = core::kNoOrder;
  }
  for (auto& pe : g.pe) pe.fill(core::kNoOrder);
  g.coca.fill(0);
  for (int d = 1; d < core::kDishes; ++d) g.indicador_cantidad[static_cast<size_t>(d)] = 0;
}

void InitLevel::on_timer(engine::World& world, int timer) {
  if (timer != kSeatTimer) return;
  // Re-armed before anything else, so a full floor still waits a whole interval after a leave.
  alarma = world.random().irandom(kTickLow, kTickHigh);
  arm(kSeatTimer, static_cast<int>(alarma));
  seat_customer(world);
}

void InitLevel::seat_customer(engine::World& world) {
  core::Globals& g = core::globals(world);
  if (g.clientes_sentados >= max_clientes_sentados) return;
  // The count and the taken tables agree, so a free table exists here; never spin if they don't.
  if (!any_table_free(g)) return;
  // Draws again until it hits a free table; with four of five taken that can need several draws.
  // Each draw moves the world's generator on, so adding or reordering draws changes the random
  // values that follow.
  do {
    posicion = world.random().irandom(0, core::kTables - 1);
  } while (g.mesa[static_cast<size_t>(posicion)] == 1);
  // The table is taken now, but clientes_sentados only rises when the customer's arrive timer
  // fires. Ticks are at least 240 steps apart, so that one-step gap is over before the next
  // seating.
  g.mesa[static_cast<size_t>(posicion)] = 1;
  world.arm(customer_kind(static_cast<int>(posicion)), Customer::kArriveTimer, 1);
}

void InitLevel::write_vars(engine::ValueWriter& out) const {
  out.number("max_clientes_sentados", max_clientes_sentados);
  out.number("alarma", alarma);
  out.number("posicion", posicion);
}

// ---------------------------------------------------------------- cartel_day, numeros_day_gdes

void DayBanner::on_create(engine::World& world) {
  x = engine::kSceneCentreX;
  arm(kLetsGoTimer, kBannerSteps);
  // Placed relative to the banner's own y, so the number moves with wherever the banner is
  // created.
  world.create("numeros_day_gdes", engine::kSceneCentreX, y + kDayNumberBelow);
}

void DayBanner::on_timer(engine::World& world, int timer) {
  if (timer != kLetsGoTimer) return;
  world.create(core::kLetsGo, engine::kSceneCentreX, engine::kSceneCentreY);
  world.destroy("numeros_day_gdes");
  world.destroy(this);
}

void DayNumber::on_create(engine::World& world) {
  frame_speed = 0;
  // Frames count from 0, so day 1 shows frame 0. frame_for, given to the registry, must give the
  // same frame.
  frame = core::globals(world).nivel - 1;
}

int DayNumber::frame_for(const engine::World& world) {
  return static_cast<int>(core::globals(world).nivel) - 1;
}

// ---------------------------------------------------------------- lets_go

void LetsGo::on_create(engine::World& world) {
  audio::ask_board(world, audio::BoardCue::kOpenShop);
  arm(kStartClockTimer, kBannerSteps);
  for (std::string_view label : kHudLabels) {
    for (engine::Object* o : world.all(label)) {
      // The last argument holds the slide back until the banner has faded, so the labels are in
      // place after 90 + 20 = 110 steps.
      o->move(o->x, kLabelHiddenY, o->x, kLabelShownY, kLabelSlideSteps, engine::Ease::Linear,
              kBannerSteps);
    }
  }
  fade(1, 0, kBannerSteps, engine::Ease::ExpoIn);
  // The lowest draw equals the banner's 90 steps, so no customer is seated while it is still
  // fading.
  alarma = world.random().irandom(kFirstTickLow, kFirstTickHigh);
  world.log("alarma=" + std::to_string(static_cast<int>(alarma)));
  world.arm("init_level", InitLevel::kSeatTimer, static_cast<int>(alarma));
}

void LetsGo::on_timer(engine::World& world, int timer) {
  if (timer != kStartClockTimer) return;
  world.arm("aguja_reloj", ClockHand::kStartTimer, 1);
  world.destroy(this);
}

void LetsGo::write_vars(engine::ValueWriter& out) const {
  out.number("alarma", alarma);
}

// ---------------------------------------------------------------- registration

void register_day_setup_kinds(engine::KindRegistry& kinds) {
  kinds.add<InitLevel>("init_level", "", 0);
  const auto banner =
      kinds.add<DayBanner>(std::string(core::kDayBanner), std::string(core::kDayBanner), -50);
  kinds.makes(banner, {"numeros_day_gdes", std::string(core::kLetsGo)});
  kinds.shows_one_frame(kinds.add<DayNumber>("numeros_day_gdes", "numeros_day_gdes", -50),
                        &DayNumber::frame_for);
  kinds.add<LetsGo>(std::string(core::kLetsGo), std::string(core::kLetsGo), -50);
}

}  // namespace restaurant
