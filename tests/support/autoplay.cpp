/*
 * Runs the game in rounds: each round looks up objects in the parsed dump, picks one action for
 * the current scene, queues its taps and steps the world. Every call to step() ends by replacing
 * state_, so the pointers handed out by object() and objects() hold only until the next step. On
 * the floor the order is banners, then money, then restocking, then serving, and the first that
 * acts ends the round. Taps and steps are also written to the script when one is set.
 */
#include "support/autoplay.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace testing_support {

namespace {
constexpr int kCodes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41};
// Indexed by dish like kCodes; restock_if_needed() buys a dish only once the day has reached its
// entry, so dish 5 counts from day 3.
constexpr int kUnlockDay[] = {1, 1, 1, 1, 2, 3, 6, 8, 10, 12, 14, 17, 19};

// Gives -1 for a code outside the table, and for NaN, which equals nothing.
int dish_of_code(double code) {
  for (int d = 0; d < 13; ++d) {
    if (kCodes[d] == code) return d;
  }
  return -1;
}

// What is left of `order` once `tray` is taken out of it, or nothing when the tray holds a dish
// the order does not want.
std::optional<std::vector<int>> still_needed(std::vector<int> order, const std::vector<int>& tray) {
  // Each tray dish removes one matching entry, so repeats count: order {3, 3, 7} with tray {3}
  // leaves {3, 7}, while tray {7, 7} gives nothing.
  for (int dish : tray) {
    const auto it = std::find(order.begin(), order.end(), dish);
    if (it == order.end()) return std::nullopt;
    order.erase(it);
  }
  return order;
}
}  // namespace

void Autoplay::refresh() {
  state_ = Json::parse(app::dump_state(world_, world_.take_events()));
}

void Autoplay::step(long n) {
  long unwritten = 0;
  for (long i = 0; i < n; ++i) {
    world_.step();
    if (look_) look_();
    ++steps_;
    ++unwritten;
    // Splits the run at each multiple of dump_every_, counted over the whole game. With
    // dump_every_ 10 and steps_ at 7, step(15) writes step 3, dump, step 10, dump, step 2.
    if (script_ && dump_every_ > 0 && steps_ % dump_every_ == 0) {
      *script_ << "step " << unwritten << "\ndump\n";
      unwritten = 0;
    }
  }
  if (script_ && unwritten > 0) *script_ << "step " << unwritten << '\n';
  refresh();
}

namespace {
// Shortest text that reads back as the same double.
std::string exact(double v) {
  // The shortest form of a double takes at most 24 characters, so to_chars cannot run out of room
  // here.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, v).ptr;
  return std::string(text, end);
}
}  // namespace

void Autoplay::tap(double x, double y) {
  world_.queue_tap(x, y);
  if (script_) *script_ << "tap " << exact(x) << ' ' << exact(y) << '\n';
}

const Autoplay::Json* Autoplay::object(const std::string& kind) const {
  for (const auto& o : state_["objects"]) {
    if (o["kind"] == kind) return &o;
  }
  return nullptr;
}

std::vector<const Autoplay::Json*> Autoplay::objects(const std::string& prefix) const {
  std::vector<const Json*> out;
  for (const auto& o : state_["objects"]) {
    // Searching back from position 0 can match only at the start, so this is a prefix test.
    if (o["kind"].get<std::string>().rfind(prefix, 0) == 0) out.push_back(&o);
  }
  return out;
}

double Autoplay::global(const std::string& name) const {
  const auto& v = state_["globals"][name];
  // NaN makes every ==, < and <= in the callers false, so a value that is not a number never
  // passes for a real one.
  return v.is_number() ? v.get<double>() : std::numeric_limits<double>::quiet_NaN();
}

double Autoplay::global_at(const std::string& name, size_t i) const {
  const auto& v = state_["globals"][name][i];
  return v.is_number() ? v.get<double>() : std::numeric_limits<double>::quiet_NaN();
}

// Taps the middle of the box: {100, 40, 140, 60} gives 120, 50. A null object is refused, so
// callers may pass the result of object() straight in.
bool Autoplay::tap_object(const Json* o) {
  if (!o || !(*o)["bbox"].is_array()) return false;
  const auto& b = (*o)["bbox"];
  tap((b[0].get<double>() + b[2].get<double>()) / 2, (b[1].get<double>() + b[3].get<double>()) / 2);
  return true;
}

bool Autoplay::play_to_the_end(long step_budget) {
  refresh();
  // The budget is checked between rounds only, so the last round may run past it.
  while (steps_ < step_budget) {
    const std::string scene = state_["scene"];
    if (scene == "room_completed") return true;
    if (scene == "room_menu") {
      play_menu();
    } else if (scene == "room_game") {
      play_floor();
    } else if (scene == "room_new_recipe") {
      const Json* banner = object("cartel_new_recipe");
      if (banner && (*banner)["xscale"].get<double>() >= 1) {
        tap_object(banner);
        step(130);
      } else {
        step(5);
      }
    } else {
      step(10);
    }
  }
  return false;
}

void Autoplay::play_menu() {
  const Json* play = object("btn_play");
  if (play && (*play)["xscale"].get<double>() >= 1 && !object("fade_in")) {
    tap_object(play);
    step(90);
  } else {
    step(10);
  }
}

void Autoplay::play_floor() {
  for (const char* kind : {"level_completed", "level_failed"}) {
    const Json* banner = object(kind);
    if (!banner) continue;
    const int id = (*banner)["id"];
    // The same banner is met on several rounds while it moves, so its id is remembered and the day
    // is counted once.
    if (banner_seen_ != id) {
      banner_seen_ = id;
      (std::string(kind) == "level_completed" ? days_won_ : days_lost_) += 1;
    }
    if ((*banner)["x"].get<double>() == 427) {
      tap_object(banner);
      step(130);
    } else {
      step(5);
    }
    return;
  }
  if (object("cartel_day") || object("lets_go")) {
    step(10);
    return;
  }
  if (collect_money() || restock_if_needed() || serve_someone()) return;
  step(15);
}

bool Autoplay::collect_money() {
  // Takes one per call, since the step leaves the rest of this list pointing into the replaced
  // state.
  for (const Json* money : objects("dinero")) {
    if ((*money)["visible"].get<bool>()) {
      tap_object(money);
      step(1);
      return true;
    }
  }
  return false;
}

bool Autoplay::station_ready(int dish) const {
  const Json* station = object("comida" + std::to_string(dish));
  return station && (*station)["visible"].get<bool>();
}

std::vector<int> Autoplay::tray_dishes() const {
  std::vector<int> dishes;
  for (size_t i = 0; i < 3; ++i) {
    const int d = dish_of_code(global_at("servido", i));
    if (d >= 0) dishes.push_back(d);
  }
  return dishes;
}

std::vector<int> Autoplay::order_of(int table) const {
  std::vector<int> order;
  for (size_t i = 0; i < 3; ++i) {
    order.push_back(static_cast<int>(global_at("pedido" + std::to_string(table), i)));
  }
  return order;
}

bool Autoplay::restock_if_needed() {
  const double day = global("nivel");
  std::vector<int> empty;
  for (int t = 0; t < 5; ++t) {
    if (global_at("pe" + std::to_string(t), 0) == -2) continue;
    for (int dish : order_of(t)) {
      // Dish 0 is never bought here; serve_someone() gets it from the machine. The lower bound
      // also keeps negative entries from indexing kUnlockDay, and the find keeps a dish wanted by
      // two tables from being bought twice.
      if (dish >= 1 && kUnlockDay[dish] <= day &&
          global_at("total_comida", static_cast<size_t>(dish)) == 0 &&
          std::find(empty.begin(), empty.end(), dish) == empty.end()) {
        empty.push_back(dish);
      }
    }
  }
  if (empty.empty() || object("cartel_comprar")) return false;
  tap_object(object("telefono"));
  step(13);
  for (int dish : empty) {
    for (int portion = 0; portion < 3; ++portion) {
      // Looked up anew for every portion because the step replaces state_. Two empty dishes make
      // six taps.
      tap_object(object("comprar_comida" + std::to_string(dish)));
      step(1);
    }
  }
  tap_object(object("ok_cartel_comprar"));
  step(2);
  return true;
}

void Autoplay::walk_to(const Json* target) {
  tap_object(target);
  step(1);
  const Json* waitress = object("camarera");
  // Read after the first step, once the tap has been taken up. A duration of 22.4 then waits 24
  // more steps, the ceiling plus one.
  const double duration = waitress ? (*waitress)["vars"]["velocidad"].get<double>() : 60;
  step(static_cast<long>(std::ceil(duration)) + 1);
}

bool Autoplay::serve_someone() {
  struct Candidate {
    int table;
    int patience_left;
  };
  std::vector<Candidate> waiting;
  for (int t = 0; t < 5; ++t) {
    const Json* c = object("cliente" + std::to_string(t));
    if (!c || !(*c)["visible"].get<bool>() || (*c)["alpha"].get<double>() != 1) continue;
    // The same -2 test as in restock_if_needed() skips the table, and so does money still lying on
    // it.
    if (global_at("pe" + std::to_string(t), 0) == -2 || object("dinero" + std::to_string(t)))
      continue;
    waiting.push_back({t, (*c)["timers"][3].get<int>()});
  }
  // The lowest timer goes first, so the tray is filled for that customer unless it already holds
  // something they did not order.
  std::sort(waiting.begin(), waiting.end(), [](const Candidate& a, const Candidate& b) {
    return a.patience_left < b.patience_left;
  });
  const auto tray = tray_dishes();
  const Json* cola = object("comida0");
  const bool cola_out = cola && (*cola)["visible"].get<bool>();
  const Json* machine = object("maquina_bebidas");
  const bool machine_idle =
      machine && (*machine)["vars"]["contador"] == 0 && (*machine)["timers"][1] == -1 && !cola_out;
  for (const auto& c : waiting) {
    const auto need = still_needed(order_of(c.table), tray);
    if (!need) continue;
    // An order has three entries, so nothing is left only when the tray matches all of them.
    if (need->empty()) {
      walk_to(object("cliente" + std::to_string(c.table)));
      return true;
    }
    const bool wants_cola = std::find(need->begin(), need->end(), 0) != need->end();
    // The machine is started before any dish is fetched, so the drink can be on its way meanwhile.
    // The machine and cola pointers are still good because no step runs before a walk_to(), and
    // each walk_to() is followed by a return.
    if (wants_cola && machine_idle) {
      walk_to(machine);
      return true;
    }
    for (int dish : *need) {
      if (dish != 0 && station_ready(dish)) {
        walk_to(object("comida" + std::to_string(dish)));
        return true;
      }
    }
    if (wants_cola && cola_out) {
      walk_to(cola);
      return true;
    }
  }
  // Nobody wants what the tray holds: start again.
  const bool someone_takes_it = std::any_of(
      waiting.begin(), waiting.end(),
      [&](const Candidate& c) { return still_needed(order_of(c.table), tray).has_value(); });
  // With nobody waiting, someone_takes_it is false too, so a tray left with dishes is emptied then
  // as well.
  if (!tray.empty() && !someone_takes_it) {
    walk_to(object("basura"));
    return true;
  }
  return false;
}

}  // namespace testing_support
