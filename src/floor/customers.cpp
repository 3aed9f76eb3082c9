// Placeholder until this area is built.
#include "floor/area_kinds.hpp"

namespace restaurant {

void register_customer_kinds(engine::KindRegistry& /*kinds*/) {}

}  // namespace restaurant
