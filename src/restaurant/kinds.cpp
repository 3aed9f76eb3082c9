/*
 * Fills one kind registry with the restaurant's objects by handing it to each class's own register
 * function in turn, so that a caller needs a single call. A new register function has to be added
 * to the list to take part in it.
 */
#include "restaurant/kinds.hpp"

#include "restaurant/angry_face.hpp"
#include "restaurant/coin.hpp"
#include "restaurant/cola.hpp"
#include "restaurant/customers.hpp"
#include "restaurant/day_clock.hpp"
#include "restaurant/day_setup.hpp"
#include "restaurant/dish_station.hpp"
#include "restaurant/drink_machine.hpp"
#include "restaurant/floor_background.hpp"
#include "restaurant/goal_flash.hpp"
#include "restaurant/hud.hpp"
#include "restaurant/money.hpp"
#include "restaurant/pause.hpp"
#include "restaurant/result_banners.hpp"
#include "restaurant/rising_points.hpp"
#include "restaurant/trash.hpp"
#include "restaurant/waitress.hpp"

namespace restaurant {

// Each class registers its own kinds beside itself; this list only keeps them in one order.
void register_kinds(engine::KindRegistry& kinds) {
  register_day_setup_kinds(kinds);
  register_customer_kinds(kinds);
  register_waitress_kinds(kinds);
  register_cola_kinds(kinds);
  register_dish_station_kinds(kinds);
  register_drink_machine_kinds(kinds);
  register_trash_kinds(kinds);
  // Money names puntos_subiendo among the kinds it makes, although register_rising_points_kinds
  // adds that kind further down, so makes is given names that are not registered yet.
  register_money_kinds(kinds);
  register_coin_kinds(kinds);
  register_angry_face_kinds(kinds);
  register_day_clock_kinds(kinds);
  register_goal_flash_kinds(kinds);
  register_result_banner_kinds(kinds);
  register_hud_kinds(kinds);
  register_rising_points_kinds(kinds);
  register_pause_kinds(kinds);
  register_floor_background_kinds(kinds);
}

}  // namespace restaurant
