#include "screens/kinds.hpp"

namespace screens {

void register_kinds(engine::KindRegistry& /*kinds*/) {}

}  // namespace screens
