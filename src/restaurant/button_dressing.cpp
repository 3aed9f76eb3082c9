// While the restock panel is open the floor's own buttons take no tap: they are left out of the
// picture rather than showing half under its frame, and come back when it closes.
#include <memory>

#include "core/floor_cover.hpp"
#include "restaurant/dressing.hpp"
#include "restaurant/names.hpp"

namespace restaurant {

namespace {
class ButtonDressing final : public engine::Dresser {
 public:
  void dress(const engine::World& world, engine::Dressing& out) const override {
    if (!core::floor_covered(world, {.restock_panel = true})) return;
    for (const engine::KindName kind : {kPauseButton, core::kMenuButton, core::kSoundSwitch}) {
      const engine::KindId id = world.kind_id(kind);
      if (id >= 0) out.hide(id);
    }
  }
  std::vector<Dressed> pictures() const override { return {}; }
};
}  // namespace

std::unique_ptr<engine::Dresser> make_button_dressing() {
  return std::make_unique<ButtonDressing>();
}

}  // namespace restaurant
