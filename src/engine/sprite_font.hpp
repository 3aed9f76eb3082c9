#pragma once

#include <string>
#include <vector>

#include "engine/sprite_catalogue.hpp"

namespace engine {

using FontId = int;

// A font built from a strip of glyph pictures, the first being the character `first`, spaced
// proportionally: each glyph advances by its own width plus the separation.
struct SpriteFont {
  SpriteId strip = kNoSprite;
  int first = 32;
  std::vector<int> widths;
  int separation = 0;

  int glyph(char c) const { return static_cast<unsigned char>(c) - first; }
  bool has(char c) const { return glyph(c) >= 0 && glyph(c) < static_cast<int>(widths.size()); }
  int advance(char c) const {
    return has(c) ? widths[static_cast<size_t>(glyph(c))] + separation : 0;
  }
};

}  // namespace engine
