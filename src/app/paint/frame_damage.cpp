#include "app/paint/frame_damage.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace app::paint {

namespace {

namespace sdl = platform::sdl;

// Rectangles are merged while that paints few more pixels than painting both: each one painted
// costs a pass over the whole list, and each one presented a call to the display.
constexpr long kMergeSlack = 64 * 64;
constexpr size_t kMostRects = 6;
// How far ahead in the other list a draw is looked for before it counts as changed.
constexpr size_t kLookAhead = 16;
// A spark's soft light reaches out this many of its radii (the brush's own reach is less).
constexpr double kSparkReach = 3;
// Beyond the draw's own rectangle: the renderer cuts places down to whole pixels, a picture is
// copied at its made size within half a pixel of it, and turning rounds the turned picture's size.
constexpr int kMargin = 2;
constexpr int kTurnedMargin = 4;
// A hopelessly tangled frame is painted whole.
constexpr int kMostWidenings = 32;

enum class Kind : std::uint8_t { sprite, spark, dim, label };

struct Item {
  Kind kind;
  const void* draw;
  SDL_Rect bounds;
  bool exact;  // a copy clipped to part of it paints exactly that part of the whole copy
};

long area(const SDL_Rect& r) {
  return static_cast<long>(r.w) * r.h;
}

SDL_Rect join(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

long overlap(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect i;
  return SDL_IntersectRect(&a, &b, &i) ? area(i) : 0;
}

bool inside(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// The pixels more to paint by painting their union rather than both.
long growth(const SDL_Rect& a, const SDL_Rect& b) {
  return area(join(a, b)) - area(a) - area(b) + overlap(a, b);
}

int to_pixel(double v) {
  return static_cast<int>(std::clamp(v, -1e6, 1e6));
}

// Every whole pixel the rectangle touches, `margin` more each side.
SDL_Rect outward(double left, double top, double right, double bottom, int margin) {
  const int x0 = to_pixel(std::floor(left)) - margin, y0 = to_pixel(std::floor(top)) - margin;
  const int x1 = to_pixel(std::ceil(right)) + margin, y1 = to_pixel(std::ceil(bottom)) + margin;
  return {x0, y0, x1 - x0, y1 - y0};
}

bool whole_pixels(double v) {
  return std::fabs(v - std::round(v)) < 0.25;
}

class Footprints {
 public:
  Footprints(const sdl::Letterbox& box, const engine::SpriteCatalogue& sprites)
      : box_(box), sprites_(sprites), scene_(scene_rect(box)) {}

  // What the painter paints of `list`, in its order.
  std::vector<Item> of(const engine::DrawList& list) const {
    std::vector<Item> items;
    items.reserve(list.sprites.size() + list.texts.size() + list.particles.size() +
                  list.top.size() + list.words.size() + list.overlay_sprites.size() +
                  list.overlay_labels.size() + 1);
    for (const auto& d : list.sprites) add_sprite(d, items);
    for (const auto& d : list.texts) add_sprite(d, items);
    for (const auto& d : list.particles) add_spark(d, items);
    for (const auto& d : list.top) add_sprite(d, items);
    // Words are few and brief: a change there paints the scene.
    for (const auto& d : list.words) items.push_back({Kind::label, &d, scene_, true});
    // The dim and the lettering are over the whole scene: a change there paints it all.
    if (!list.overlay_sprites.empty()) items.push_back({Kind::dim, nullptr, scene_, true});
    for (const auto& d : list.overlay_sprites) add_sprite(d, items);
    for (const auto& d : list.overlay_labels) items.push_back({Kind::label, &d, scene_, true});
    return items;
  }

  // Where on the scene the painter can paint `d`, if anywhere; with `exact` set as for Item.
  bool sprite(const engine::SpriteDraw& d, SDL_Rect& bounds, bool& exact) const {
    if (!(d.alpha > 0) || d.xscale == 0 || d.yscale == 0 || d.sprite < 0 ||
        static_cast<size_t>(d.sprite) >= sprites_.all().size()) {
      return false;
    }
    const auto& info = sprites_.info(d.sprite);
    const double sx = std::fabs(d.xscale) * box_.scale, sy = std::fabs(d.yscale) * box_.scale;
    const double x = box_.to_output_x(d.x), y = box_.to_output_y(d.y);
    const double w = info.width * sx, h = info.height * sy;
    const double left = x - (d.xscale < 0 ? info.width - info.origin_x : info.origin_x) * sx;
    const double top = y - (d.yscale < 0 ? info.height - info.origin_y : info.origin_y) * sy;
    if (d.angle == 0) {
      exact = std::fabs(d.xscale) == 1 && std::fabs(d.yscale) == 1 && whole_pixels(w) &&
              whole_pixels(h);
      bounds = outward(left, top, left + w, top + h, kMargin);
    } else {
      // Turned about its origin: within the circle through its farthest corner.
      const double reach =
          std::hypot(std::max(x - left, left + w - x), std::max(y - top, top + h - y));
      exact = false;
      bounds = outward(x - reach, y - reach, x + reach, y + reach, kTurnedMargin);
    }
    return SDL_IntersectRect(&bounds, &scene_, &bounds);
  }

  bool spark(const engine::ParticleDraw& d, SDL_Rect& bounds) const {
    if (!(d.alpha > 0) || !(d.radius > 0)) return false;
    const double x = box_.to_output_x(d.x), y = box_.to_output_y(d.y);
    const double reach = d.radius * box_.scale * kSparkReach;
    bounds = outward(x - reach, y - reach, x + reach, y + reach, kMargin);
    return SDL_IntersectRect(&bounds, &scene_, &bounds);
  }

 private:
  void add_sprite(const engine::SpriteDraw& d, std::vector<Item>& items) const {
    Item item{Kind::sprite, &d, {}, false};
    if (sprite(d, item.bounds, item.exact)) items.push_back(item);
  }

  void add_spark(const engine::ParticleDraw& d, std::vector<Item>& items) const {
    // The brush adds light, and may scale its picture: clipped, it need not add the same.
    Item item{Kind::spark, &d, {}, false};
    if (spark(d, item.bounds)) items.push_back(item);
  }

  const sdl::Letterbox& box_;
  const engine::SpriteCatalogue& sprites_;
  SDL_Rect scene_;
};

bool same(const Item& a, const Item& b) {
  if (a.kind != b.kind || !SDL_RectEquals(&a.bounds, &b.bounds)) return false;
  switch (a.kind) {
    case Kind::sprite:
      return *static_cast<const engine::SpriteDraw*>(a.draw) ==
             *static_cast<const engine::SpriteDraw*>(b.draw);
    case Kind::spark:
      return *static_cast<const engine::ParticleDraw*>(a.draw) ==
             *static_cast<const engine::ParticleDraw*>(b.draw);
    case Kind::label:
      return *static_cast<const engine::LabelDraw*>(a.draw) ==
             *static_cast<const engine::LabelDraw*>(b.draw);
    case Kind::dim:
      return true;
  }
  return false;
}

// The places of the draws that one list paints and the other does not. The draws both paint are
// matched in order, so that a change of order is damage too.
std::vector<SDL_Rect> changed(const std::vector<Item>& shown, const std::vector<Item>& now) {
  std::vector<SDL_Rect> places;
  size_t next = 0;  // the first draw shown not matched yet
  for (const Item& item : now) {
    const size_t end = std::min(shown.size(), next + kLookAhead);
    size_t found = next;
    while (found < end && !same(shown[found], item)) ++found;
    if (found == end) {
      places.push_back(item.bounds);
      continue;
    }
    for (size_t k = next; k < found; ++k) places.push_back(shown[k].bounds);
    next = found + 1;
  }
  for (size_t k = next; k < shown.size(); ++k) places.push_back(shown[k].bounds);
  return places;
}

// Grows the rectangles until every draw that does not clip exactly lies wholly within each one
// it touches. False when that does not settle.
bool widen(std::vector<SDL_Rect>& rects, const std::vector<Item>& now) {
  for (int round = 0; round < kMostWidenings; ++round) {
    bool grew = false;
    for (const Item& item : now) {
      if (item.exact) continue;
      for (SDL_Rect& r : rects) {
        if (SDL_HasIntersection(&r, &item.bounds) && !inside(item.bounds, r)) {
          r = join(r, item.bounds);
          grew = true;
        }
      }
    }
    if (!grew) return true;
    rects = merge_rects(rects, kMostRects);
  }
  return false;
}

}  // namespace

engine::DrawList touching(const engine::DrawList& list, const SDL_Rect& part,
                          const sdl::Letterbox& box, const engine::SpriteCatalogue& sprites) {
  const Footprints footprints(box, sprites);
  const auto sprites_touching = [&](const std::vector<engine::SpriteDraw>& from,
                                    std::vector<engine::SpriteDraw>& to) {
    for (const auto& d : from) {
      SDL_Rect bounds;
      bool exact = false;
      if (footprints.sprite(d, bounds, exact) && SDL_HasIntersection(&bounds, &part))
        to.push_back(d);
    }
  };
  engine::DrawList within;
  sprites_touching(list.sprites, within.sprites);
  sprites_touching(list.texts, within.texts);
  for (const auto& d : list.particles) {
    SDL_Rect bounds;
    if (footprints.spark(d, bounds) && SDL_HasIntersection(&bounds, &part))
      within.particles.push_back(d);
  }
  sprites_touching(list.top, within.top);
  within.words = list.words;
  within.overlay_sprites = list.overlay_sprites;
  within.overlay_labels = list.overlay_labels;
  return within;
}

SDL_Rect scene_rect(const sdl::Letterbox& box) {
  const int left = static_cast<int>(std::lround(box.left));
  const int top = static_cast<int>(std::lround(box.top));
  return {left, top, static_cast<int>(std::lround(box.left + box.width)) - left,
          static_cast<int>(std::lround(box.top + box.height)) - top};
}

std::vector<SDL_Rect> merge_rects(const std::vector<SDL_Rect>& rects, size_t count_at_most) {
  std::vector<SDL_Rect> merged;
  for (SDL_Rect r : rects) {
    if (SDL_RectEmpty(&r)) continue;
    // What it joins may then be worth joining with another.
    for (bool joined = true; joined;) {
      joined = false;
      for (size_t k = 0; k < merged.size(); ++k) {
        if (growth(merged[k], r) <= kMergeSlack) {
          r = join(merged[k], r);
          merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(k));
          joined = true;
          break;
        }
      }
    }
    merged.push_back(r);
  }
  while (merged.size() > std::max<size_t>(count_at_most, 1)) {
    size_t best_a = 0, best_b = 1;
    long best = -1;
    for (size_t a = 0; a < merged.size(); ++a) {
      for (size_t b = a + 1; b < merged.size(); ++b) {
        const long g = growth(merged[a], merged[b]);
        if (best < 0 || g < best) {
          best = g;
          best_a = a;
          best_b = b;
        }
      }
    }
    merged[best_a] = join(merged[best_a], merged[best_b]);
    merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(best_b));
  }
  return merged;
}

std::vector<SDL_Rect> frame_damage(const engine::DrawList& shown, const engine::DrawList& now,
                                   const sdl::Letterbox& box,
                                   const engine::SpriteCatalogue& sprites) {
  const Footprints footprints(box, sprites);
  const std::vector<Item> was = footprints.of(shown), is = footprints.of(now);
  std::vector<SDL_Rect> rects = merge_rects(changed(was, is), kMostRects);
  if (!widen(rects, is)) return {scene_rect(box)};
  return rects;
}

}  // namespace app::paint
