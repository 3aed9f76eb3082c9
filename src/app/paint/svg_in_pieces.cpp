#include "app/paint/svg_in_pieces.hpp"

#include <SDL.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The reader's bodies, private to this file, compiled as SDL_image compiles them into its own:
// over SDL's C library, so that its pictures are SDL_image's to the bit.
// NOLINTBEGIN
#undef free
#define free SDL_free
#undef malloc
#define malloc SDL_malloc
#undef memcpy
#define memcpy SDL_memcpy
#undef memset
#define memset SDL_memset
#undef qsort
#define qsort SDL_qsort
#undef realloc
#define realloc SDL_realloc
#undef sscanf
#define sscanf SDL_sscanf
#undef strchr
#define strchr SDL_strchr
#undef strcmp
#define strcmp SDL_strcmp
#undef strncmp
#define strncmp SDL_strncmp
#undef strncpy
#define strncpy SDL_strlcpy
#undef strlen
#define strlen SDL_strlen
#undef strstr
#define strstr SDL_strstr
#undef strtol
#define strtol SDL_strtol
#undef strtoll
#define strtoll SDL_strtoll
#undef acosf
#define acosf SDL_acosf
#undef atan2f
#define atan2f SDL_atan2f
#undef cosf
#define cosf SDL_cosf
#undef ceilf
#define ceilf SDL_ceilf
#undef fabs
#define fabs SDL_fabs
#undef fabsf
#define fabsf SDL_fabsf
#undef floorf
#define floorf SDL_floorf
#undef fmodf
#define fmodf SDL_fmodf
#undef pow
#define pow SDL_pow
#undef sinf
#define sinf SDL_sinf
#undef sqrt
#define sqrt SDL_sqrt
#undef sqrtf
#define sqrtf SDL_sqrtf
#undef tanf
#define tanf SDL_tanf
#undef roundf
#define roundf SDL_roundf
#undef HAVE_STDIO_H
#define NSVG_EXPORT static
#define NANOSVG_IMPLEMENTATION
#include <nanosvg/nanosvg.h>
#define NANOSVGRAST_IMPLEMENTATION
#include <nanosvg/nanosvgrast.h>
#undef free
#undef malloc
#undef memcpy
#undef memset
#undef qsort
#undef realloc
#undef sscanf
#undef strchr
#undef strcmp
#undef strncmp
#undef strncpy
#undef strlen
#undef strstr
#undef strtol
#undef strtoll
#undef acosf
#undef atan2f
#undef cosf
#undef ceilf
#undef fabs
#undef fabsf
#undef floorf
#undef fmodf
#undef pow
#undef sinf
#undef sqrt
#undef sqrtf
#undef tanf
#undef roundf
// NOLINTEND

namespace app::paint {

struct SvgInPieces::Parts {
  std::string text;
  size_t read_to = 0;
  NSVGparser* parser = nullptr;
  NSVGimage* image = nullptr;
  NSVGrasterizer* rasteriser = nullptr;

  ~Parts() {
    if (parser) nsvg__deleteParser(parser);
    if (image) nsvgDelete(image);
    if (rasteriser) nsvgDeleteRasterizer(rasteriser);
  }
};

SvgInPieces::SvgInPieces(std::string text) : parts_(std::make_unique<Parts>()) {
  parts_->text = std::move(text);
  parts_->parser = nsvg__createParser();
  if (parts_->parser) parts_->parser->dpi = 96.0f;  // SDL_image's units: pixels at 96 DPI
}

SvgInPieces::~SvgInPieces() = default;
SvgInPieces::SvgInPieces(SvgInPieces&&) noexcept = default;
SvgInPieces& SvgInPieces::operator=(SvgInPieces&&) noexcept = default;

bool SvgInPieces::read(size_t bytes) {
  Parts& p = *parts_;
  if (!p.parser) return true;
  std::string& text = p.text;
  // The reader cuts the text at every '<' between tags and every '>' inside one: a piece that
  // ends just after a tag's '>' leaves nothing half read, so the pieces read as the whole does.
  size_t end = text.size();
  bool in_tag = false;
  for (size_t i = p.read_to; i < text.size(); ++i) {
    if (text[i] == '\0') break;  // where the reader stops too
    if (!in_tag && text[i] == '<') {
      in_tag = true;
    } else if (in_tag && text[i] == '>') {
      in_tag = false;
      if (i + 1 - p.read_to >= bytes) {
        end = i + 1;
        break;
      }
    }
  }
  const bool last = end >= text.size();
  const char kept = last ? '\0' : text[end];
  if (!last) text[end] = '\0';
  nsvg__parseXML(text.data() + p.read_to, nsvg__startElement, nsvg__endElement, nsvg__content,
                 p.parser);
  if (!last) text[end] = kept;
  p.read_to = end;
  if (!last) return false;
  nsvg__scaleToViewbox(p.parser, "px");
  p.image = p.parser->image;
  p.parser->image = nullptr;
  nsvg__deleteParser(p.parser);
  p.parser = nullptr;
  std::string().swap(text);
  return true;
}

bool SvgInPieces::all_read() const {
  return !parts_->parser;
}

bool SvgInPieces::readable() const {
  return parts_->image && parts_->image->width > 0 && parts_->image->height > 0;
}

float SvgInPieces::width() const {
  return readable() ? parts_->image->width : 0;
}

float SvgInPieces::height() const {
  return readable() ? parts_->image->height : 0;
}

void SvgInPieces::rasterise(float scale, int top, int rows, int width, unsigned char* pixels,
                            int pitch) {
  Parts& p = *parts_;
  if (!readable() || rows <= 0 || width <= 0) return;
  if (!p.rasteriser) p.rasteriser = nsvgCreateRasterizer();
  if (!p.rasteriser) return;
  // A shape wholly above or below the band is left out: it paints none of its pixels. The margin
  // covers the widest a stroke's joins reach past its path and the edges' smoothing.
  const float from = static_cast<float>(top);
  const float to = static_cast<float>(top + rows);
  for (NSVGshape* shape = p.image->shapes; shape; shape = shape->next) {
    if (!(shape->flags & NSVG_FLAGS_VISIBLE)) continue;
    const float reach = shape->strokeWidth * scale * std::max(shape->miterLimit, 1.5f) / 2 + 2;
    if (shape->bounds[3] * scale + reach < from || shape->bounds[1] * scale - reach > to) {
      shape->flags = static_cast<unsigned char>(shape->flags | 0x80);  // hidden for this band
      shape->flags = static_cast<unsigned char>(shape->flags & ~NSVG_FLAGS_VISIBLE);
    }
  }
  nsvgRasterize(p.rasteriser, p.image, 0.0f, -from, scale, pixels, width, rows, pitch);
  for (NSVGshape* shape = p.image->shapes; shape; shape = shape->next) {
    if (shape->flags & 0x80) {
      shape->flags = static_cast<unsigned char>((shape->flags & ~0x80) | NSVG_FLAGS_VISIBLE);
    }
  }
}

}  // namespace app::paint
