#pragma once

#include "core/globals.hpp"
#include "engine/kind_registry.hpp"
#include "engine/object.hpp"

namespace restaurant {

// Resets the day when the floor starts, then seats customers on its own timer 0.
class InitLevel final : public engine::Object {
 public:
  static constexpr int kSeatTimer = 0;
  void on_create(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
  void write_vars(engine::ValueWriter& out) const override;

  double max_clientes_sentados = 0;
  double alarma = core::kUnset;
  double posicion = core::kUnset;

 private:
  void seat_customer(engine::World& world);
};

// The day banner: shows the day number, then hands over to the let's-go banner.
class DayBanner final : public engine::Object {
 public:
  static constexpr int kLetsGoTimer = 0;
  void on_create(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
};

class DayNumber final : public engine::Object {
 public:
  void on_create(engine::World& world) override;
  // The frame the day's number is.
  static int frame_for(const engine::World& world);
};

// Opens the day: the opening cue, the HUD slide-in, the first spawner tick and the clock.
class LetsGo final : public engine::Object {
 public:
  static constexpr int kStartClockTimer = 0;
  void on_create(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
  void write_vars(engine::ValueWriter& out) const override;

  double alarma = core::kUnset;
};

// init_level and the opening banners
void register_day_setup_kinds(engine::KindRegistry& kinds);

}  // namespace restaurant
