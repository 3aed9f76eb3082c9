/*
 * Holds the names and depths the shop's code uses to create, find and destroy its objects. Kinds
 * that belong to a dish are built from its number: dish 4 gives comprar_comida4, comida4 and
 * comida4_parpa.
 */
#pragma once

#include <string>
#include <string_view>

#include "restaurant/gate.hpp"

namespace shop {

inline constexpr std::string_view kTelephone = "telefono";
// Taken from the restaurant's constant, so both sides refer to the same panel.
inline constexpr std::string_view kPanel = restaurant::kRestockPanel;
inline constexpr std::string_view kCloseButton = "cerrar_cartel_comprar";
inline constexpr std::string_view kOkButton = "ok_cartel_comprar";
inline constexpr std::string_view kBalanceLabel = "label_score_compras";
inline constexpr std::string_view kIndicator = "cantidad_comida";

inline constexpr double kPanelX = 427;
inline constexpr double kPanelY = 240;

// The panel sits above the whole floor and its controls above the panel.
inline constexpr int kTelephoneDepth = 20;
// Lower depths are drawn in front, so the order from here on has to keep descending.
inline constexpr int kPanelDepth = -70;
inline constexpr int kControlDepth = -72;
inline constexpr int kIndicatorDepth = -73;  // over its item

inline std::string item_kind(int dish) {
  return "comprar_comida" + std::to_string(dish);
}
inline std::string station_kind(int dish) {
  return "comida" + std::to_string(dish);
}
inline std::string placeholder_kind(int dish) {
  return station_kind(dish) + "_parpa";
}

}  // namespace shop
