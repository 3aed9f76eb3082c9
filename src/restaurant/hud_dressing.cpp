// The goal meter beside the score, with a tick on its flag once the goal is met, and the slice of
// the day gone on the clock's face.
#include <algorithm>
#include <cmath>
#include <memory>

#include "audio/names.hpp"
#include "core/globals.hpp"
#include "core/names.hpp"
#include "restaurant/dressing.hpp"

namespace restaurant {

namespace {
constexpr double kMeterOffsetX = 176;  // right of the score plate
constexpr double kMeterOffsetY = 5;
constexpr double kFillInsetX = 6;
constexpr double kFlagDx = 188, kFlagDy = -1;  // the flag's disc on the meter's track
constexpr int kLabelDepth = 5;
constexpr int kClockSliceDepth = 49;  // over the face, under the hand
constexpr int kClockSlices = 24;

class HudDressing final : public engine::Dresser {
 public:
  explicit HudDressing(const engine::SpriteCatalogue& sprites)
      : track_(sprites.find("meta_barra")),
        fill_(sprites.find("meta_relleno")),
        slice_(sprites.find("reloj_sector")),
        met_(sprites.find("meta_hecho")) {}

  void dress(const engine::World& world, engine::Dressing& out) const override {
    meter(world, out);
    clock(world, out);
  }

  std::vector<Dressed> pictures() const override {
    return {{std::string(audio::kScoreLabel), track_},
            {std::string(audio::kScoreLabel), fill_},
            {std::string(audio::kScoreLabel), met_},
            {std::string(core::kClockFace), slice_}};
  }

 private:
  void meter(const engine::World& world, engine::Dressing& out) const {
    const engine::Object* label = drawn(world, audio::kScoreLabel);
    if (!label) return;
    const core::Globals& g = core::globals(world);
    const double x = label->x + kMeterOffsetX, y = label->y + kMeterOffsetY;
    out.add(kLabelDepth, picture(track_, x, y));
    // a met goal reads by the tick as well as by the fill's colour
    if (g.goal_reached == 1) out.add(kLabelDepth, picture(met_, x + kFlagDx, y + kFlagDy));
    const double share = g.lgoal > 0 ? std::clamp(g.score / g.lgoal, 0.0, 1.0) : 0.0;
    if (share <= 0) return;
    auto bar = picture(fill_, x + kFillInsetX, y, share >= 1 ? 1 : 0);
    bar.xscale = share;
    out.add(kLabelDepth, bar);
  }

  void clock(const engine::World& world, engine::Dressing& out) const {
    const engine::Object* face = drawn(world, core::kClockFace);
    const engine::Object* hand = drawn(world, "aguja_reloj");
    if (!face || !hand) return;
    const double gone = std::clamp(-hand->angle / 360.0, 0.0, 1.0);
    const int slices = static_cast<int>(std::ceil(gone * kClockSlices - 1e-9));
    if (slices <= 0) return;
    out.add(kClockSliceDepth, picture(slice_, face->x, face->y, slices - 1));
  }

  engine::SpriteId track_, fill_, slice_, met_;
};
}  // namespace

std::unique_ptr<engine::Dresser> make_hud_dressing(const engine::SpriteCatalogue& sprites) {
  return std::make_unique<HudDressing>(sprites);
}

}  // namespace restaurant
