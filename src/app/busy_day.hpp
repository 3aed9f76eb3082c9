#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/session.hpp"
#include "core/constants.hpp"
#include "core/globals.hpp"
#include "engine/scene_geometry.hpp"
#include "platform/headless/headless.hpp"
#include "restaurant/customers.hpp"
#include "restaurant/names.hpp"

namespace app {

// The busy floor that the benchmarks and the browser's benchmark mode measure: day 20 with all
// five tables seated and, as in real play, about one coin in the air: a chain of six thrown from
// the next table in turn every few seconds.
class BusyDay {
 public:
  BusyDay() {
    SessionSettings settings;
    settings.data_dir = std::filesystem::temp_directory_path() / "trayrush-bench";
    settings.seed = 20;
    settings.day = 20;
    session_ = std::make_unique<Session>(settings, &audio_, &device_, &log_);
    session_->boot();
    auto& world = session_->world();
    for (size_t t = 0; t < core::kTables; ++t) {
      coin_kinds_[t] = restaurant::coin_kind(static_cast<int>(t));
      coin_kind_ids_.push_back(world.kind(coin_kinds_[t]));
    }
    for (int i = 0; i < 6000 && core::globals(world).clientes_sentados < 5; ++i) step();
    // The day never ends: customers keep coming and going as long as the benchmark runs.
    world.arm(restaurant::kClockHand, 1, -1);
  }

  static constexpr long kChainEvery = 300;  // steps between two coin chains

  void step() {
    auto& world = session_->world();
    if (++count_ % kChainEvery == 0) {
      const int t = static_cast<int>((count_ / kChainEvery) % core::kTables);
      const auto& table = restaurant::kCustomerTables[static_cast<size_t>(t)];
      world.create(coin_kinds_[static_cast<size_t>(t)], table.money_x, table.money_y);
    }
    world.step();
    // As a player that dumps once a second.
    if (count_ % engine::kStepsPerSecond == 0) world.take_events();
  }

  // Coins in the air now.
  int coins() const {
    int n = 0;
    for (const auto kind : coin_kind_ids_) n += session_->world().count(kind);
    return n;
  }

  engine::World& world() { return session_->world(); }

 private:
  platform::headless::SilentAudio audio_;
  platform::headless::QuietDevice device_;
  platform::headless::StreamLog log_{false};
  std::unique_ptr<Session> session_;
  long count_ = 0;
  std::array<std::string, core::kTables> coin_kinds_;
  std::vector<engine::KindId> coin_kind_ids_;
};

}  // namespace app
