#pragma once

#include <array>
#include <limits>
#include <string>

#include "core/constants.hpp"
#include "engine/world.hpp"

namespace core {

// A value that has none yet: shown as null in the dump until its first writer runs.
inline constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

constexpr double kEmptySlot = -1;
constexpr double kNoOrder = -2;

template <size_t N>
std::array<double, N> unset_array() {
  std::array<double, N> a;
  a.fill(kUnset);
  return a;
}

// The game's one shared record, read and written directly by every object. Every number is kept
// as a double, as the saved file stores them.
struct Globals final : engine::Record {
  // Saved between launches.
  double nivel = kUnset;
  double hscore = kUnset;
  double musica = kUnset;
  double veces_jugado = kUnset;
  double eula = kUnset;

  // Set at boot and never changed.
  std::string kuki;
  std::string srate;
  double tiempo_dia = kUnset;
  std::array<double, kDays + 1> pts_nivel = unset_array<kDays + 1>();  // entries 1..20
  double fuente1 = kUnset;
  double fuente2 = kUnset;
  std::array<double, 8> colores = unset_array<8>();

  // Reset at every day start.
  double score = 0;
  double nuevos_puntos = kUnset;
  double isPaused = kUnset;
  double goal_reached = kUnset;
  double ultimo_objeto = kUnset;
  double clientes_sentados = kUnset;
  std::array<double, kTables> mesa = unset_array<kTables>();
  std::array<std::array<double, kDishes>, kTables> pedido{
      unset_array<kDishes>(), unset_array<kDishes>(), unset_array<kDishes>(),
      unset_array<kDishes>(), unset_array<kDishes>()};
  std::array<std::array<double, 3>, kTables> pe{
      unset_array<3>(), unset_array<3>(), unset_array<3>(), unset_array<3>(), unset_array<3>()};
  std::array<double, kTables> coca = unset_array<kTables>();
  std::array<double, 3> servido = unset_array<3>();
  std::array<double, kDishes> total_comida = unset_array<kDishes>();  // entries 1..12
  std::array<double, kTables> totalmonedas = unset_array<kTables>();
  double importe_comprado = kUnset;
  // The restock panel's quantity indicator of each dish 1..12, 0 for none.
  std::array<double, kDishes> indicador_cantidad = unset_array<kDishes>();

  // Set elsewhere and never reset.
  std::array<double, kDishes> compra = unset_array<kDishes>();  // entries 1..12
  double lgoal = kUnset;
  double habitacion = kUnset;

  void write(engine::ValueWriter& out) const override;
};

inline Globals& globals(engine::World& world) {
  return world.record<Globals>();
}
inline const Globals& globals(const engine::World& world) {
  return world.record<Globals>();
}

}  // namespace core
