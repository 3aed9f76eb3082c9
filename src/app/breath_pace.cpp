#include "app/breath_pace.hpp"

#include <algorithm>

namespace app {

bool only_sizes_differ(const engine::DrawList& a, const engine::DrawList& b) {
  if (a.sprites.size() != b.sprites.size()) return false;
  const bool same_sprites = std::equal(a.sprites.begin(), a.sprites.end(), b.sprites.begin(),
                                       [](engine::SpriteDraw x, const engine::SpriteDraw& y) {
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
