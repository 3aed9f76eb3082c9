/*
 * Turns the station table into registered kinds and adds the drink machine and the trash with
 * depths of their own. A new table row from index 1 on gets its station and placeholder here
 * without further code.
 */
#include <string>

#include "restaurant/area_kinds.hpp"
#include "restaurant/cola.hpp"
#include "restaurant/dish_station.hpp"
#include "restaurant/drink_machine.hpp"
#include "restaurant/station_table.hpp"
#include "restaurant/trash.hpp"

namespace restaurant {

namespace {
constexpr int kDrinkMachineDepth = 50;
constexpr int kTrashDepth = 30;
}  // namespace

void register_station_kinds(engine::KindRegistry& kinds) {
  kinds.add<Cola>(std::string(kColaRow.kind), std::string(kColaRow.kind), kColaRow.depth);
  // Row 0 is skipped: the cola has its own class, added above, and its placeholder name is empty.
  for (size_t d = 1; d < kDishStations.size(); ++d) {
    const DishStationRow& row = kDishStations[d];
    kinds.add_member<DishStation>(std::string(row.kind), std::string(row.kind), row.depth,
                                  row.dish);
    kinds.add<StationPlaceholder>(std::string(row.placeholder), std::string(row.placeholder),
                                  row.depth);
  }
  kinds.add<DrinkMachine>("maquina_bebidas", "maquina_bebidas", kDrinkMachineDepth);
  kinds.add<Trash>("basura", "basura", kTrashDepth);
}

}  // namespace restaurant
