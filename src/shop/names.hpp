#pragma once

#include <string>
#include <string_view>

#include "engine/kind_name.hpp"

#include "core/names.hpp"
#include "engine/scene_geometry.hpp"
#include "restaurant/names.hpp"

namespace shop {

// The telephone and the panel go by names the floor below declares, as its cover and its
// dressings ask for them.
inline constexpr engine::KindName kTelephone = restaurant::kTelephone;
inline constexpr engine::KindName kPanel = core::kRestockPanel;
inline constexpr engine::KindName kCloseButton = "cerrar_cartel_comprar";
inline constexpr engine::KindName kOkButton = "ok_cartel_comprar";
inline constexpr engine::KindName kBalanceLabel = "label_score_compras";
inline constexpr engine::KindName kIndicator = "cantidad_comida";

inline constexpr double kPanelX = engine::kSceneCentreX;
inline constexpr double kPanelY = engine::kSceneCentreY;
inline constexpr double kCloseX = 837, kCloseY = 31;
inline constexpr double kOkWidth = 76;  // its picture's

// The panel sits above the whole floor and its controls above the panel.
inline constexpr int kTelephoneDepth = 20;
// Lower depths are drawn in front, so the order from here on has to keep descending.
inline constexpr int kPanelDepth = -70;
inline constexpr int kControlDepth = -72;
inline constexpr int kIndicatorDepth = -73;  // over its item

inline std::string item_kind(int dish) {
  return "comprar_comida" + std::to_string(dish);
}
using restaurant::placeholder_kind;
using restaurant::station_kind;

}  // namespace shop
