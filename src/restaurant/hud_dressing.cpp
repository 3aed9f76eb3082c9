// The goal meter beside the score, with a tick on its flag once the goal is met; the score's
// number again over the coin sparks that land on it; the slice of the day gone on the clock's
// face.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "audio/names.hpp"
#include "core/globals.hpp"
#include "core/names.hpp"
#include "restaurant/dressing.hpp"
#include "restaurant/gate.hpp"
#include "restaurant/hud.hpp"

namespace restaurant {

namespace {
constexpr double kMeterOffsetX = 176;  // right of the score plate
constexpr double kMeterOffsetY = 5;
constexpr double kFillInsetX = 6;
constexpr double kFlagDx = 188, kFlagDy = -1;  // the flag's disc on the meter's track
constexpr int kLabelDepth = 5;
constexpr double kGlyphOverhang = 3;  // the last glyph's outline past its advance
constexpr int kClockSliceDepth = 49;  // over the face, under the hand
constexpr int kClockSlices = 24;

class HudDressing final : public engine::Dresser {
 public:
  explicit HudDressing(const engine::SpriteCatalogue& sprites)
      : track_(sprites.find("meta_barra")),
        fill_(sprites.find("meta_relleno")),
        slice_(sprites.find("reloj_sector")),
        met_(sprites.find("meta_hecho")),
        digits_(sprites.find("fuente2")) {}

  void dress(const engine::World& world, engine::Dressing& out) const override {
    meter(world, out);
    score_over_sparks(world, out);
    clock(world, out);
  }

  std::vector<Dressed> pictures() const override {
    return {{std::string(audio::kScoreLabel), track_},
            {std::string(audio::kScoreLabel), fill_},
            {std::string(audio::kScoreLabel), met_},
            {std::string(audio::kScoreLabel), digits_},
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

  // The coins' bursts are thrown over the score (the rules place them) and drawn above every
  // text: where one reaches the number, the number is drawn again above them.
  void score_over_sparks(const engine::World& world, engine::Dressing& out) const {
    const engine::Object* label = drawn(world, audio::kScoreLabel);
    if (!label || restock_panel_open(world)) return;
    if (world.exists(core::kClosingCurtain) || world.exists(core::kOpeningCurtain)) return;
    const double font_id = core::globals(world).fuente2;
    if (!std::isfinite(font_id) || font_id < 0 ||
        font_id >= static_cast<double>(world.fonts().size())) {
      return;
    }
    const engine::SpriteFont& font = world.fonts()[static_cast<size_t>(font_id)];
    if (font.strip == engine::kNoSprite) return;
    const std::string text = whole_number(core::globals(world).score);
    const double x = label->x + kScoreTextDx, y = label->y + kScoreTextDy;
    const engine::SpriteInfo& cell = world.sprites().info(font.strip);
    double right = x;
    for (char c : text) right += font.advance(c);
    const double top = y - cell.origin_y, bottom = top + cell.height;
    std::vector<engine::ParticleDraw> sparks;
    world.particles().draw(sparks);
    const bool covered = std::any_of(sparks.begin(), sparks.end(), [&](const auto& p) {
      return p.x + p.radius > x && p.x - p.radius < right + kGlyphOverhang &&
             p.y + p.radius > top && p.y - p.radius < bottom;
    });
    if (!covered) return;
    double pen = x;
    for (char c : text) {
      if (!font.has(c)) continue;
      if (c != ' ') out.add_top(picture(font.strip, pen, y, font.glyph(c)));
      pen += font.advance(c);
    }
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

  engine::SpriteId track_, fill_, slice_, met_, digits_;
};
}  // namespace

std::unique_ptr<engine::Dresser> make_hud_dressing(const engine::SpriteCatalogue& sprites) {
  return std::make_unique<HudDressing>(sprites);
}

}  // namespace restaurant
