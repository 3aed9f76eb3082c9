// Where everything stands in each scene, in creation order.
#include <string>

#include "core/constants.hpp"
#include "game/scenes.hpp"
#include "restaurant/customers.hpp"
#include "restaurant/layout.hpp"
#include "restaurant/station_table.hpp"

namespace game {

namespace {
using engine::Placement;
using namespace restaurant;

constexpr int kBanknotes = 8;

void add_curtain_and_back_key(std::vector<Placement>& s) {
  s.push_back({"vk_back", 0, 0, {}});
  s.push_back({"fade_out", 0, 0, {}});
}

std::vector<Placement> boot_scene() {
  return {{"vars", 0, 0, {}}, {"logo_inicio", 0, 0, {}}};
}

std::vector<Placement> menu_scene() {
  std::vector<Placement> s{
      {"fondo_menu", 0, 0, {}},
      {"titulo", 427, 120, {}},
      {"btn_exit", 70, 418, {}},
      {"btn_achievements", 704, 418, {}},
      {"btn_leaderboard", 790, 418, {}},
      {"btn_play", 427, 320, {}},
      {"cambiar_dia_desde_menu", 680, 262, {}},
      {"btn_musica", 790, 60, {}},
  };
  add_curtain_and_back_key(s);
  return s;
}

std::vector<Placement> floor_scene() {
  std::vector<Placement> s{
      {"init_level", 0, 0, {}},
      {"fondo_juego", 0, 0, {}},
      {"sound", 0, 0, {}},
  };
  for (int t = 0; t < core::kTables; ++t) {
    const auto& table = kCustomerTables[static_cast<size_t>(t)];
    const std::string k = std::to_string(t);
    s.push_back({"cliente" + k, table.x, table.y, {}});
    s.push_back({"bocadillo" + k, table.x, kBubbleY, {}});
    s.push_back({"barra" + k, table.x, kPatienceBarY, {}});
    for (int i = 0; i < 3; ++i) {
      s.push_back({"p" + k + std::to_string(i + 1),
                   table.x + kIconOffsetX[static_cast<size_t>(i)],
                   kIconY,
                   {}});
    }
  }
  for (int d = 1; d <= 12; ++d) {
    const auto& st = kDishStations[static_cast<size_t>(d)];
    s.push_back({"comida" + std::to_string(d), st.x, st.y, {}});
  }
  s.push_back({"maquina_bebidas", kDrinkMachineX, kDrinkMachineY, {}});
  s.push_back({"comida0", kColaRow.x, kColaRow.y, {}});
  s.push_back({"basura", kTrashX, kTrashY, {}});
  s.push_back({"camarera", kWaitressStartX, kWaitressStartY, {}});
  for (int slot = 0; slot < 3; ++slot) {
    s.push_back({"servido" + std::to_string(slot), kWaitressStartX, kWaitressStartY, {}});
  }
  s.push_back({"label_score", kLabelScoreX, kLabelHiddenY, {}});
  s.push_back({"label_day", kLabelDayX, kLabelHiddenY, {}});
  s.push_back({"label_goal", kLabelGoalX, kLabelHiddenY, {}});
  s.push_back({"reloj", kClockX, kClockY, {}});
  s.push_back({"aguja_reloj", kClockX, kClockY, {}});
  s.push_back({"telefono", kTelephoneX, kTelephoneY, {}});
  s.push_back({"btn_menu", kMenuButtonX, kMenuButtonY, {}});
  s.push_back({"btn_pausa", kPauseButtonX, kPauseButtonY, {}});
  s.push_back({"btn_musica", kFloorSoundSwitchX, kFloorSoundSwitchY, {}});
  s.push_back({"cartel_day", 427, kDayBannerY, {}});
  add_curtain_and_back_key(s);
  return s;
}

std::vector<Placement> new_recipe_scene() {
  std::vector<Placement> s{
      {"fondo_new_recipe", 0, 0, {}},     {"maquina_bebidas", kDrinkMachineX, kDrinkMachineY, {}},
      {"basura", kTrashX, kTrashY, {}},   {"telefono", kTelephoneX, kTelephoneY, {}},
      {"init_room_new_recipe", 0, 0, {}}, {"btn_menu", kMenuButtonX, kMenuButtonY, {}},
  };
  add_curtain_and_back_key(s);
  return s;
}

std::vector<Placement> completed_scene() {
  std::vector<Placement> s{{"fondo_completed", 0, 0, {}}};
  for (int i = 0; i < kBanknotes; ++i) s.push_back({"billete_claro", 60.0 + i * 105, -100, {}});
  s.push_back({"cartel_game_completed", 427, 150, {}});
  s.push_back({"final_chica_saltando", 427, 440, {}});
  s.push_back({"btn_menu", kMenuButtonX, kMenuButtonY, {}});
  add_curtain_and_back_key(s);
  return s;
}
}  // namespace

engine::SceneList make_scenes() {
  return {
      {"room_init", boot_scene()},           {"room_menu", menu_scene()},
      {"room_game", floor_scene()},          {"room_new_recipe", new_recipe_scene()},
      {"room_completed", completed_scene()},
  };
}

}  // namespace game
