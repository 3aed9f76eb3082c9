#include "app/breath_pace.hpp"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
// The most a breath changes a size between two repaints (a title swings a tenth of its height
// over seconds); a pop-in, which grows faster, is painted every frame.
constexpr double kMostChange = 0.03;

bool near(double a, double b) {
  return std::fabs(a - b) <= kMostChange * std::max(std::fabs(a), std::fabs(b));
}
}  // namespace

bool only_sizes_differ(const engine::DrawList& a, const engine::DrawList& b) {
  if (a.sprites.size() != b.sprites.size()) return false;
  const bool same_sprites = std::equal(a.sprites.begin(), a.sprites.end(), b.sprites.begin(),
                                       [](engine::SpriteDraw x, const engine::SpriteDraw& y) {
                                         if (!near(x.xscale, y.xscale) || !near(x.yscale, y.yscale))
                                           return false;
                                         x.xscale = y.xscale;
                                         x.yscale = y.yscale;
                                         return x == y;
                                       });
  return same_sprites && a.texts == b.texts && a.particles == b.particles && a.top == b.top &&
         a.words == b.words && a.overlay_sprites == b.overlay_sprites &&
         a.overlay_labels == b.overlay_labels;
}

bool BreathPace::due(const engine::DrawList& list, double now_ms) {
  if (painted_ && *painted_ == list) return true;  // painting it again changes nothing
  if (painted_ && now_ms - painted_at_ < interval_ms_ && only_sizes_differ(*painted_, list)) {
    return false;
  }
  painted_ = list;
  painted_at_ = now_ms;
  return true;
}

}  // namespace app
