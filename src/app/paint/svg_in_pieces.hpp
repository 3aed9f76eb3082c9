#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace app::paint {

// An SVG read a piece of its text at a time and then rasterised a band of rows at a time, by the
// very reader SDL_image makes whole pictures with. A long picture's text takes a slowed phone
// longer to read than a frame lasts; read again for every band, it cost each band that much.
class SvgInPieces {
 public:
  explicit SvgInPieces(std::string text);
  ~SvgInPieces();
  SvgInPieces(SvgInPieces&&) noexcept;
  SvgInPieces& operator=(SvgInPieces&&) noexcept;

  // Reads at least `bytes` more of the text, up to the end of a tag; true once all is read.
  bool read(size_t bytes);
  bool all_read() const;
  // Once all is read: the picture has a size and can be rasterised.
  bool readable() const;
  // Its size in the units SDL_image scales from.
  float width() const;
  float height() const;
  // Rows [top, top + rows) of the picture at `scale` pixels per unit, `width` pixels wide, into
  // `pixels` (RGBA bytes, rows `pitch` bytes apart), as SDL_image rasterises those rows of the
  // whole: only the shapes that reach them are drawn.
  void rasterise(float scale, int top, int rows, int width, unsigned char* pixels, int pitch);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace app::paint
