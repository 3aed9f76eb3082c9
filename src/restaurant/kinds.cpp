#include "restaurant/kinds.hpp"

#include "restaurant/area_kinds.hpp"

namespace restaurant {

void register_kinds(engine::KindRegistry& kinds) {
  register_day_setup_kinds(kinds);
  register_customer_kinds(kinds);
  register_waitress_kinds(kinds);
  register_station_kinds(kinds);
  register_serving_kinds(kinds);
  register_day_result_kinds(kinds);
  register_hud_kinds(kinds);
  register_pause_kinds(kinds);
}

}  // namespace restaurant
