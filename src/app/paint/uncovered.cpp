/*
 * Finds what is left of a rectangle once others are laid over it, by sweeping it from top to
 * bottom in bands. The band limits are the tops and bottoms of the covers, so within a band a
 * cover spans the full height or is absent, and the gaps between columns are the answer. A 10 x 10
 * area with a 2 x 2 cover at (4, 4) has edges 0, 4, 6 and 10 and gives four rectangles: one above,
 * one at each side, one below.
 */
#include "app/paint/uncovered.hpp"

#include <algorithm>
#include <utility>

namespace app::paint {

std::vector<SDL_Rect> uncovered(const SDL_Rect& area, const std::vector<SDL_Rect>& covers) {
  std::vector<SDL_Rect> out;
  if (SDL_RectEmpty(&area)) return out;
  // Each cover cut to the area; the ones left, by top.
  std::vector<SDL_Rect> inside;
  inside.reserve(covers.size());
  for (const SDL_Rect& c : covers) {
    SDL_Rect cut;
    if (SDL_IntersectRect(&c, &area, &cut)) inside.push_back(cut);
  }
  std::sort(inside.begin(), inside.end(),
            [](const SDL_Rect& a, const SDL_Rect& b) { return a.y < b.y; });
  std::vector<int> edges{area.y, area.y + area.h};
  for (const SDL_Rect& c : inside) {
    edges.push_back(c.y);
    edges.push_back(c.y + c.h);
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

  std::vector<std::pair<int, int>> spans;  // covered columns of a band
  std::vector<size_t> open, still_open;    // rectangles of `out` that reach the band's top
  size_t next = 0;                         // first cover not yet begun
  std::vector<SDL_Rect> active;
  for (size_t e = 0; e + 1 < edges.size(); ++e) {
    const int top = edges[e], bottom = edges[e + 1];
    for (; next < inside.size() && inside[next].y <= top; ++next) active.push_back(inside[next]);
    std::erase_if(active, [&](const SDL_Rect& c) { return c.y + c.h <= top; });
    spans.clear();
    for (const SDL_Rect& c : active) spans.emplace_back(c.x, c.x + c.w);
    std::sort(spans.begin(), spans.end());
    still_open.clear();
    int x = area.x;
    const auto gap = [&](int from, int to) {
      if (to <= from) return;
      // A gap with the same columns as one ending at this band's top makes that rectangle taller
      // instead of adding another.
      for (const size_t i : open) {
        SDL_Rect& r = out[i];
        if (r.x == from && r.w == to - from && r.y + r.h == top) {
          r.h += bottom - top;
          still_open.push_back(i);
          return;
        }
      }
      out.push_back({from, top, to - from, bottom - top});
      still_open.push_back(out.size() - 1);
    };
    for (const auto& [from, to] : spans) {
      gap(x, from);
      // A span may lie inside an earlier, wider one: after 0 to 8, a span of 2 to 5 must not pull
      // x back.
      x = std::max(x, to);
    }
    gap(x, area.x + area.w);
    std::swap(open, still_open);
  }
  return out;
}

}  // namespace app::paint
