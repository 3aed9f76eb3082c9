#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/dump.hpp"
#include "engine/world.hpp"

namespace testing_support {

// A player that knows the game only through the automation dump: it reads the state as JSON and
// answers with taps, as an outside program driving `--script -` would.
class Autoplay {
 public:
  explicit Autoplay(engine::World& world) : world_(world) {}

  // Plays until the game-completed screen shows or the step budget runs out. Returns whether it
  // got there.
  bool play_to_the_end(long step_budget);

  // Writes every step and tap as a script line, so that the game can be replayed through
  // `--script` with the same seed.
  void record_to(std::ostream& script) { script_ = &script; }
  // Adds a `dump` line to the recorded script every `steps` steps.
  void dump_every(long steps) { dump_every_ = steps; }
  // Called after every step the bot runs, to look at the world as it plays.
  void after_each_step(std::function<void()> look) { look_ = std::move(look); }

  int days_won() const { return days_won_; }
  int days_lost() const { return days_lost_; }
  long steps() const { return steps_; }

 private:
  using Json = nlohmann::json;

  void refresh();
  void step(long n = 1);
  void tap(double x, double y);
  bool tap_object(const Json* object);
  const Json* object(const std::string& kind) const;
  std::vector<const Json*> objects(const std::string& prefix) const;
  double global(const std::string& name) const;
  double global_at(const std::string& name, size_t i) const;

  void play_menu();
  void play_floor();
  bool collect_money();
  bool restock_if_needed();
  bool serve_someone();
  void walk_to(const Json* target);
  std::vector<int> tray_dishes() const;
  std::vector<int> order_of(int table) const;
  bool station_ready(int dish) const;

  engine::World& world_;
  Json state_;
  std::function<void()> look_;
  long steps_ = 0;
  int days_won_ = 0;
  int days_lost_ = 0;
  std::optional<int> banner_seen_;
  std::ostream* script_ = nullptr;
  long dump_every_ = 0;
};

}  // namespace testing_support
