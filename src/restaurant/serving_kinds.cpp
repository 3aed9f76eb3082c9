/*
 * Registers the money, the coins and the angry face in one call. The table number goes into both
 * the kind's name and its constructor, so dinero3 is the money of table 3.
 */
#include <string>

#include "core/constants.hpp"
#include "restaurant/angry_face.hpp"
#include "restaurant/area_kinds.hpp"
#include "restaurant/money.hpp"

namespace restaurant {

namespace {
constexpr int kMoneyDepth = 55;
// Lower depths are drawn in front, so coins pass over the angry face and the money.
constexpr int kCoinDepth = 0;
constexpr int kAngryFaceDepth = 20;
}  // namespace

void register_serving_kinds(engine::KindRegistry& kinds) {
  for (int t = 0; t < core::kTables; ++t) {
    kinds.add_member<Money>("dinero" + std::to_string(t), "dinero", kMoneyDepth, t);
  }
  for (int t = 0; t < core::kTables; ++t) {
    kinds.add_member<Coin>("monedas" + std::to_string(t), "monedas", kCoinDepth, t);
  }
  kinds.add<AngryFace>("cara_enfadada", "cara_enfadada", kAngryFaceDepth);
}

}  // namespace restaurant
