#include "core/boot.hpp"

#include "core/day_table.hpp"
#include "core/fonts.hpp"
#include "core/globals.hpp"
#include "core/saved_data.hpp"
#include "engine/world.hpp"

namespace core {

namespace {
constexpr std::array<double, 8> kSparkleColours{0x00FFFF, 0xFF00FF, 0x00FF00, 0xC0C0C0,
                                                0xFFA040, 0xFF0000, 0xFFFFFF, 0xFFFF00};
}  // namespace

void Vars::on_create(engine::World& world) {
  Globals& g = globals(world);
  // The scene already draws straight to the screen and the generator was seeded for this
  // launch (afresh, or by --seed) when the world was made.
  if (auto* device = world.platform().device) {
    device->keep_screen_awake();
    device->disable_double_tap_emulation();
  }
  if (auto* services = world.platform().services) services->sign_in();
  g.srate = TRAYRUSH_STORE_LINK;
  g.kuki = "velorkan.ini";
  read_saved_data_at_boot(world);
  g.tiempo_dia = 7200;
  for (int day = 1; day <= kDays; ++day) {
    g.pts_nivel[static_cast<size_t>(day)] = kDayTable[static_cast<size_t>(day)].goal;
  }
  g.fuente1 = world.add_font(make_font(world, 1));
  g.fuente2 = world.add_font(make_font(world, 2));
  g.colores = kSparkleColours;
  arm(kMenuTimer, kBootSteps);
}

void Vars::on_timer(engine::World& world, int timer) {
  if (timer == kMenuTimer) world.goto_scene("room_menu");
}

}  // namespace core
