#pragma once

#include <memory>
#include <string>

#include "app/session.hpp"
#include "core/constants.hpp"
#include "core/globals.hpp"
#include "platform/headless/headless.hpp"
#include "restaurant/customers.hpp"

namespace bench_support {

// Day 20 with all five tables seated and coin chains in the air: the busiest floor the game has.
class BusyDay {
 public:
  BusyDay() {
    app::SessionSettings settings;
    settings.data_dir = std::filesystem::temp_directory_path() / "trayrush-bench";
    settings.seed = 20;
    settings.day = 20;
    session_ = std::make_unique<app::Session>(settings, &audio_, &device_, &log_);
    session_->boot();
    auto& world = session_->world();
    for (int i = 0; i < 6000 && core::globals(world).clientes_sentados < 5; ++i) step();
    // The day never ends: customers keep coming and going as long as the benchmark runs.
    world.arm("aguja_reloj", 1, -1);
  }

  // One step, keeping a coin chain flying from every table.
  void step() {
    auto& world = session_->world();
    if (++count_ % 40 == 0) {
      for (int t = 0; t < core::kTables; ++t) {
        const auto& table = restaurant::kCustomerTables[static_cast<size_t>(t)];
        world.create("monedas" + std::to_string(t), table.money_x, table.money_y);
      }
    }
    world.step();
    world.take_events();
  }

  engine::World& world() { return session_->world(); }

 private:
  platform::headless::SilentAudio audio_;
  platform::headless::QuietDevice device_;
  platform::headless::StreamLog log_{false};
  std::unique_ptr<app::Session> session_;
  long count_ = 0;
};

}  // namespace bench_support
