#include "screens/tap_hint.hpp"

#include <cmath>
#include <memory>

#include "core/names.hpp"
#include "engine/scene_geometry.hpp"

namespace screens {

namespace {
constexpr double kRecipeHintY = 452;
// Only the girl takes the tap: the hint stands at her side and a hand points at her.
constexpr double kCompletedHintX = 690, kCompletedHintY = 380;
constexpr double kHandTipDx = 58, kHandTipDy = -70;  // from the girl's feet, beside her waist
constexpr double kHandAngle = -90;                   // the fingertip to the left
constexpr double kHandNudge = 6;
constexpr std::uint64_t kCompletedHintAfter = 100;  // once the curtain has opened
constexpr double kPulseSpeed = 0.1;                 // radians per step

class TapHints final : public engine::Dresser {
 public:
  explicit TapHints(const engine::SpriteCatalogue& sprites)
      : hint_(sprites.find("toca_seguir")), hand_(sprites.find("mano_guia")) {}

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
    } else if (world.scene_name() == "room_completed" &&
               world.steps() - scene_start_ >= kCompletedHintAfter) {
      const engine::Object* girl = world.first("final_chica_saltando");
      if (!girl) return;
      show(out, kCompletedHintX, kCompletedHintY, pulse);
      const double nudge = kHandNudge * (1 + std::sin(world.steps() * kPulseSpeed * 2));
      out.add_top({hand_, 0, girl->x + kHandTipDx + nudge, girl->y + kHandTipDy, 1, 1, kHandAngle,
                   1, 0xFFFFFF});
    }
  }

  std::vector<Dressed> pictures() const override {
    return {{"cartel_new_recipe", hint_},
            {"final_chica_saltando", hint_},
            {"final_chica_saltando", hand_}};
  }

 private:
  void show(engine::Dressing& out, double x, double y, double alpha) const {
    out.add_top({hint_, 0, x, y, 1, 1, 0, alpha, 0xFFFFFF});
  }

  engine::SpriteId hint_, hand_;
  int scene_ = -1;
  std::uint64_t scene_start_ = 0;
};
}  // namespace

void add_tap_hints(engine::World& world) {
  world.add_dresser(std::make_unique<TapHints>(world.sprites()));
}

}  // namespace screens
