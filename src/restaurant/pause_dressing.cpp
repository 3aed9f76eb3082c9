// The paused day stays on the screen under the pause panel, as it stood when it froze.
#include <memory>

#include "restaurant/dressing.hpp"

namespace restaurant {

namespace {
class PauseDressing final : public engine::Dresser {
 public:
  bool shows_still(const engine::World& world) const override {
    return world.exists("cartel_pausa");
  }
  void dress(const engine::World&, engine::Dressing&) const override {}
  std::vector<Dressed> pictures() const override { return {}; }
};
}  // namespace

std::unique_ptr<engine::Dresser> make_pause_dressing() {
  return std::make_unique<PauseDressing>();
}

}  // namespace restaurant
