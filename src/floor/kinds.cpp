#include "floor/kinds.hpp"

namespace restaurant {

void register_kinds(engine::KindRegistry& /*kinds*/) {}

}  // namespace restaurant
