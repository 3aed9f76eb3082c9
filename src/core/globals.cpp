/*
 * Writes the shared record out as named values in a fixed order. It changes nothing, so a field
 * that has no value yet goes out as the NaN it holds.
 */
#include "core/globals.hpp"

#include <string>

namespace core {

void Globals::write(engine::ValueWriter& out) const {
  out.number("nivel", nivel);
  out.number("hscore", hscore);
  out.number("musica", musica);
  out.number("veces_jugado", veces_jugado);
  out.number("eula", eula);
  out.text("kuki", kuki);
  out.text("srate", srate);
  out.number("tiempo_dia", tiempo_dia);
  // Starts at 1 because days count from 1 and boot fills only entries 1..20: the names run from
  // pts_nivel_1 to pts_nivel_20.
  for (int day = 1; day <= kDays; ++day) {
    out.number("pts_nivel_" + std::to_string(day), pts_nivel[static_cast<size_t>(day)]);
  }
  out.number("fuente1", fuente1);
  out.number("fuente2", fuente2);
  out.numbers("colores", colores);
  out.number("score", score);
  out.number("nuevos_puntos", nuevos_puntos);
  out.number("isPaused", isPaused);
  out.number("goal_reached", goal_reached);  // not a kind
  out.number("ultimo_objeto", ultimo_objeto);
  out.number("clientes_sentados", clientes_sentados);
  out.numbers("mesa", mesa);
  // Tables count from 0, so the rows go out as pedido0 to pedido4, each with one entry per dish.
  for (int t = 0; t < kTables; ++t) {
    out.numbers("pedido" + std::to_string(t), pedido[static_cast<size_t>(t)]);
  }
  for (int t = 0; t < kTables; ++t)
    out.numbers("pe" + std::to_string(t), pe[static_cast<size_t>(t)]);
  out.numbers("coca", coca);
  out.numbers("servido", servido);
  out.numbers("total_comida", total_comida);
  for (int t = 0; t < kTables; ++t) {
    out.number("totalmonedas" + std::to_string(t), totalmonedas[static_cast<size_t>(t)]);
  }
  out.number("importe_comprado", importe_comprado);
  out.numbers("indicador_cantidad", indicador_cantidad);
  // Skips dish 0, the cola, so the names run from compra1 to compra12; total_comida and
  // indicador_cantidad above go out whole, entry 0 included.
  for (int d = 1; d < kDishes; ++d)
    out.number("compra" + std::to_string(d), compra[static_cast<size_t>(d)]);
  out.number("lgoal", lgoal);
  out.number("habitacion", habitacion);
}

}  // namespace core
