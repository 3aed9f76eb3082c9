#include "core/saved_data.hpp"

#include "core/day_table.hpp"
#include "core/globals.hpp"

namespace core {

namespace {
constexpr const char* kSection = "data";

platform::Storage* storage(engine::World& world) {
  return world.platform().storage;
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
    g.veces_jugado = 1;
    g.hscore = 0;
    g.eula = 0;
    g.musica = 1;
    g.nivel = 1;
    return;
  }
  file->open(g.kuki);
  g.veces_jugado = file->read(kSection, "vc", 0) + 1;
  file->write(kSection, "vc", g.veces_jugado);
  g.hscore = file->read(kSection, "hscore", 0);
  g.eula = file->read(kSection, "eula", 0);
  g.musica = file->read(kSection, "musica", 1);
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
