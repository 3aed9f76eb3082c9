/*
 * Moves the saved values between storage and Globals. The boot read needs kuki to be set first,
 * since the file is opened by that name; the save functions pass their keys to write_keys, which
 * opens the file, writes and closes it. Without storage the game starts from defaults and saving
 * does nothing.
 */
#include "core/saved_data.hpp"

#include <cmath>

#include "core/day_table.hpp"
#include "core/globals.hpp"

namespace core {

namespace {
constexpr const char* kSection = "data";

platform::Storage* storage(engine::World& world) {
  return world.platform().storage;
}

// A saved value the game could not have written counts as missing.
bool is_flag(double v) {
  return v == 0 || v == 1;
}
bool is_count(double v) {
  // Whole numbers beyond 2^53 no longer count one by one.
  return v >= 0 && v <= 9007199254740992.0 && std::floor(v) == v;
}

double read_checked(platform::Storage& file, const char* key, double fallback,
                    bool (*valid)(double)) {
  const double value = file.read(kSection, key, fallback);
  // NaN fails the comparisons in both checks, so it gives the fallback too.
  return valid(value) ? value : fallback;
}

void write_keys(engine::World& world, std::initializer_list<std::pair<const char*, double>> keys) {
  auto* file = storage(world);
  if (!file) return;
  file->open(globals(world).kuki);
  for (const auto& [key, value] : keys) file->write(kSection, key, value);
  file->close();
}
}  // namespace

void read_saved_data_at_boot(engine::World& world) {
  Globals& g = globals(world);
  g.score = 0;
  auto* file = storage(world);
  if (!file) {
    // The same values as an empty file would give, with this launch counted as the first.
    g.veces_jugado = 1;
    g.hscore = 0;
    g.eula = 0;
    g.musica = 1;
    g.nivel = 1;
    return;
  }
  file->open(g.kuki);
  // A missing count reads as 0 and becomes 1; the new count is written back while the file is
  // still open.
  g.veces_jugado = read_checked(*file, "vc", 0, is_count) + 1;
  file->write(kSection, "vc", g.veces_jugado);
  g.hscore = read_checked(*file, "hscore", 0, is_count);
  g.eula = read_checked(*file, "eula", 0, is_flag);
  g.musica = read_checked(*file, "musica", 1, is_flag);
  // Read without a check because is_day decides below: 3.5 or 21 becomes day 1.
  g.nivel = file->read(kSection, "nivel", 1);
  file->close();
  // The game never stores another day; a hand-edited or damaged one starts from the first day.
  if (!is_day(g.nivel)) g.nivel = 1;
}

void save_launch_count(engine::World& world) {
  write_keys(world, {{"vc", globals(world).veces_jugado}});
}

void save_eula(engine::World& world) {
  write_keys(world, {{"eula", globals(world).eula}});
}

void save_sound_switch(engine::World& world) {
  write_keys(world, {{"musica", globals(world).musica}});
}

void save_progress(engine::World& world) {
  const Globals& g = globals(world);
  write_keys(world, {{"nivel", g.nivel}, {"hscore", g.hscore}});
}

}  // namespace core
