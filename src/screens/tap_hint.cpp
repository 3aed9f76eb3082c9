#include "screens/tap_hint.hpp"

#include <cmath>
#include <memory>

#include "core/names.hpp"
#include "engine/scene_geometry.hpp"

namespace screens {

namespace {
constexpr double kRecipeHintY = 452;
constexpr double kCompletedHintX = 640, kCompletedHintY = 380;
constexpr std::uint64_t kCompletedHintAfter = 100;  // once the curtain has opened
constexpr double kPulseSpeed = 0.1;                 // radians per step

class TapHints final : public engine::Dresser {
 public:
  explicit TapHints(const engine::SpriteCatalogue& sprites) : hint_(sprites.find("toca_seguir")) {}

  void after_step(const engine::World& world) override {
    if (world.scene_index() != scene_) {
      scene_ = world.scene_index();
      scene_start_ = world.steps();
    }
  }

  void dress(const engine::World& world, engine::Dressing& out) const override {
    // Drawn over everything, so over a closing curtain too: once the screen has taken its tap
    // the hint has done its work.
    if (world.exists(core::kClosingCurtain)) return;
    const double pulse = 0.75 + 0.25 * std::sin(world.steps() * kPulseSpeed);
    if (world.scene_name() == "room_new_recipe") {
      const engine::Object* banner = world.first("cartel_new_recipe");
      if (banner && banner->xscale >= 1) show(out, engine::kSceneCentreX, kRecipeHintY, pulse);
    } else if (world.scene_name() == "room_completed" && world.exists("final_chica_saltando") &&
               world.steps() - scene_start_ >= kCompletedHintAfter) {
      show(out, kCompletedHintX, kCompletedHintY, pulse);
    }
  }

  std::vector<Dressed> pictures() const override {
    return {{"cartel_new_recipe", hint_}, {"final_chica_saltando", hint_}};
  }

 private:
  void show(engine::Dressing& out, double x, double y, double alpha) const {
    out.add_top({hint_, 0, x, y, 1, 1, 0, alpha, 0xFFFFFF});
  }

  engine::SpriteId hint_;
  int scene_ = -1;
  std::uint64_t scene_start_ = 0;
};
}  // namespace

void add_tap_hints(engine::World& world) {
  world.add_dresser(std::make_unique<TapHints>(world.sprites()));
}

}  // namespace screens
