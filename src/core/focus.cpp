#include "core/focus.hpp"

namespace core {

void on_focus_lost(engine::World& /*world*/) {}

}  // namespace core
