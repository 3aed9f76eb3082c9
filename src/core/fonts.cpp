#include "core/fonts.hpp"

#include <string>

namespace core {

namespace {
struct GlyphWidth {
  int font;
  int index;
  int width;
};

// The glyph tables name their font.
constexpr int fuente1 = 1;
constexpr int fuente2 = 2;

constexpr GlyphWidth kWidths[] = {
#if __has_include("font_widths.def")
#define GLYPH(font, index, width) {font, index, width},
#include "font_widths.def"
#undef GLYPH
#endif
    {0, 0, 0}};

constexpr int kSeparation[] = {0, -50, -25};
// Proportional spacing measures each glyph's own width; the separation is then added, so the
// glyphs carry the room it takes back.
constexpr int kRoomForSeparation[] = {0, 50, 25};
constexpr int kOutlineOverlap = 4;
}  // namespace

engine::SpriteFont make_font(const engine::World& world, int which) {
  engine::SpriteFont font;
  const std::string strip = "fuente" + std::to_string(which);
  font.strip = world.sprites().find(strip);
  font.first = 32;
  font.separation = kSeparation[which];
  const int glyphs = font.strip == engine::kNoSprite ? 0 : world.sprites().info(font.strip).frames;
  const int cell = font.strip == engine::kNoSprite ? 0 : world.sprites().info(font.strip).width;
  font.widths.assign(static_cast<size_t>(glyphs), cell * 2 / 3);
  for (const auto& w : kWidths) {
    if (w.font == which && w.index >= 0 && w.index < glyphs) {
      font.widths[static_cast<size_t>(w.index)] = w.width;
    }
  }
  // Neighbouring outlines overlap a little: the digits read as one number, not a row of tiles.
  for (auto& w : font.widths) w += kRoomForSeparation[which] - kOutlineOverlap;
  return font;
}

}  // namespace core
