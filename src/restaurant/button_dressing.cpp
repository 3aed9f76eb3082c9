// The floor's own buttons leave the picture while a cover that takes their taps stands (the
// restock panel, the day's result, the day's opening, each as the button gives way to it): a
// button that showed there, half under the panel's frame or beside the banner, would not answer.
#include <memory>

#include "core/floor_cover.hpp"
#include "restaurant/dressing.hpp"
#include "restaurant/names.hpp"

namespace restaurant {

namespace {
struct Button {
  engine::KindName kind;
  core::Covers covers;
};
constexpr Button kButtons[] = {{kPauseButton, core::kEveryCover},
                               {core::kMenuButton, core::kMenuButtonCovers},
                               {core::kSoundSwitch, core::kSoundSwitchCovers}};

class ButtonDressing final : public engine::Dresser {
 public:
  void dress(const engine::World& world, engine::Dressing& out) const override {
    for (const Button& b : kButtons) {
      const engine::KindId id = world.kind_id(b.kind);
      if (id >= 0 && core::floor_covered(world, b.covers)) out.hide(id);
    }
  }
  std::vector<Dressed> pictures() const override { return {}; }
};
}  // namespace

std::unique_ptr<engine::Dresser> make_button_dressing() {
  return std::make_unique<ButtonDressing>();
}

}  // namespace restaurant
