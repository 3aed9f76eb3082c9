#pragma once

#include <string>
#include <string_view>

#include "core/names.hpp"
#include "engine/kind_name.hpp"

#include "restaurant/customers.hpp"
#include "restaurant/station_table.hpp"

namespace restaurant {

// The floor's kinds that other folders name. The day's banners, the day results and the score
// label go by names declared lower down (core/names.hpp, audio/names.hpp), where the floor cover
// and the sound board ask for them.
inline constexpr engine::KindName kDayStarter = "init_level";
inline constexpr engine::KindName kFloorBackground = "fondo_juego";
inline constexpr engine::KindName kWaitress = "camarera";
inline constexpr engine::KindName kDrinkMachine = "maquina_bebidas";
inline constexpr engine::KindName kTrash = "basura";
inline constexpr engine::KindName kDayLabel = "label_day";
inline constexpr engine::KindName kGoalLabel = "label_goal";
inline constexpr engine::KindName kClockHand = "aguja_reloj";
inline constexpr engine::KindName kPauseButton = core::kPauseButton;
inline constexpr engine::KindName kPausePanel = "cartel_pausa";
inline constexpr engine::KindName kCola = kColaRow.kind;
inline constexpr engine::KindName kAngryFace = "cara_enfadada";

// The shop's telephone, named here because the floor's dressings point at it and the shop sits
// above the floor; the shop registers it under this name.
inline constexpr engine::KindName kTelephone = "telefono";

// The families, one member per table (0..4), per ordered dish (1..3) or per dish (0..12).
inline std::string_view customer_kind(int table) {
  return kCustomerTables[static_cast<size_t>(table)].customer;
}
inline std::string_view bubble_kind(int table) {
  return kCustomerTables[static_cast<size_t>(table)].bubble;
}
inline std::string_view patience_bar_kind(int table) {
  return kCustomerTables[static_cast<size_t>(table)].bar;
}
inline std::string_view order_icon_kind(int table, int ordered) {
  return kCustomerTables[static_cast<size_t>(table)].icons[static_cast<size_t>(ordered - 1)];
}
inline std::string_view money_kind(int table) {
  return kCustomerTables[static_cast<size_t>(table)].money;
}
inline std::string_view station_kind(int dish) {
  return kDishStations[static_cast<size_t>(dish)].kind;
}
inline std::string_view placeholder_kind(int dish) {
  return kDishStations[static_cast<size_t>(dish)].placeholder;
}
// A table's coin and a tray slot's display have no table row of their own.
inline std::string coin_kind(int table) {
  return "monedas" + std::to_string(table);
}
inline std::string tray_slot_kind(int slot) {
  return "servido" + std::to_string(slot);
}

}  // namespace restaurant
