#include "shop/kinds.hpp"

namespace shop {

void register_kinds(engine::KindRegistry& /*kinds*/) {}

}  // namespace shop
