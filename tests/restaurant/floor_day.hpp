#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/world.hpp"
#include "support/game_world.hpp"

namespace testing_support {

// Opens the floor on a day and runs its opening until the clock hand starts turning; returns
// the step in which it started.
inline std::uint64_t open_day(GameWorld& game, int day) {
  game.start_day(day);
  for (int i = 0; i < 400; ++i) {
    game.step();
    const engine::Object* hand = game.find("aguja_reloj");
    if (hand && hand->timer(1) > 0) return game.world().steps();
  }
  ADD_FAILURE() << "the day clock never started";
  return 0;
}

// Opens the floor on a day with the spawner silenced once the let's-go banner has armed it, so a
// test seats customers itself; returns at the step the clock starts.
inline void open_floor_without_spawner(GameWorld& game, int day) {
  game.start_day(day);
  game.step(90);
  game.find("init_level")->arm(0, engine::kIdle);
  game.step(91);
}

// A table's member of a family: "cliente" and 3 give "cliente3".
inline std::string table_kind(const char* stem, int table) {
  return stem + std::to_string(table);
}

// The goal of a day, as the floor reads it.
inline double goal_of(GameWorld& game, int day) {
  return game.g().pts_nivel[static_cast<size_t>(day)];
}

// The sprite-font text whose first glyph is drawn at (x, y) in the current frame.
inline std::string text_at(engine::World& world, double x, double y) {
  const engine::DrawList frame = world.draw();
  const auto& glyphs = frame.texts;
  std::string text;
  size_t i = 0;
  while (i < glyphs.size() && !(glyphs[i].x == x && glyphs[i].y == y)) ++i;
  for (double last_x = x - 1; i < glyphs.size() && glyphs[i].y == y && glyphs[i].x > last_x; ++i) {
    text += static_cast<char>(' ' + glyphs[i].frame);
    last_x = glyphs[i].x;
  }
  return text;
}

// Events of one type in a step range [from, to].
inline int count_events(const GameWorld& game, const std::string& type, std::uint64_t from,
                        std::uint64_t to) {
  int n = 0;
  for (const auto& e : game.events()) n += e.type == type && e.step >= from && e.step <= to;
  return n;
}

inline double field_number(const engine::Event& e, const std::string& name) {
  for (const auto& f : e.fields) {
    if (f.name == name && std::holds_alternative<double>(f.value)) return std::get<double>(f.value);
  }
  return -1e300;
}

inline std::string field_text(const engine::Event& e, const std::string& name) {
  for (const auto& f : e.fields) {
    if (f.name == name && std::holds_alternative<std::string>(f.value)) {
      return std::get<std::string>(f.value);
    }
  }
  return {};
}

// Steps in which a sound was stopped.
inline std::vector<std::uint64_t> stops_of(const GameWorld& game, const std::string& stem) {
  std::vector<std::uint64_t> steps;
  for (const auto& e : game.events()) {
    if (e.type == "sound" && field_text(e, "stop") == stem) steps.push_back(e.step);
  }
  return steps;
}

}  // namespace testing_support
