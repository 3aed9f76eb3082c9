#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/sprite_catalogue.hpp"

namespace engine {

struct SpriteDraw {
  SpriteId sprite = kNoSprite;
  int frame = 0;
  double x = 0, y = 0;
  double xscale = 1, yscale = 1;
  double angle = 0;
  double alpha = 1;
  std::uint32_t color = 0xFFFFFF;  // multiplied into the picture
  bool operator==(const SpriteDraw&) const = default;
};

// A filled disc of a particle burst.
struct ParticleDraw {
  double x = 0, y = 0, radius = 1;
  std::uint32_t color = 0xFFFFFF;
  double alpha = 1;
  double from_x = 0, from_y = 0;  // where its burst began
  double age = 0;                 // the part of its life gone, 0..1
  bool operator==(const ParticleDraw&) const = default;
};

// Lettering in the TTF font, used by the in-game screens of the platform (rating, services).
struct LabelDraw {
  std::string text;
  double x = 0, y = 0;  // centre
  int size = 24;
  std::uint32_t color = 0xFFFFFF;
  // The widest it may be, in scene pixels; a longer text is lettered smaller, down to 60% of its
  // size. 0: as wide as it comes.
  int width = 0;
  bool backed = false;  // on a small light card of its own, readable over any picture
  bool operator==(const LabelDraw&) const = default;
};

// Everything one frame shows, in painting order: sprites by depth, end-of-draw texts (sprite-font
// glyphs), particle bursts above all objects, the game's top decorations and words, then the
// platform's overlay screen if one is open.
struct DrawList {
  std::vector<SpriteDraw> sprites;
  std::vector<SpriteDraw> texts;
  std::vector<ParticleDraw> particles;
  std::vector<SpriteDraw> top;
  std::vector<LabelDraw> words;  // the game's own lettering over it all (subtitles)
  std::vector<SpriteDraw> overlay_sprites;
  std::vector<LabelDraw> overlay_labels;
  // The same list paints the same picture: a front end need not paint it again.
  bool operator==(const DrawList&) const = default;
};

}  // namespace engine
