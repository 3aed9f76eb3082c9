// An SVG read a few bytes at a time and rasterised in one go is SDL_image's picture to the bit:
// the pieces cut nothing half read, and the reader is SDL_image's own.
#include "app/paint/svg_in_pieces.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/sdl/sdl_handles.hpp"

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, which the test checks for.
std::string text_of(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  return read.str();
}

struct Case {
  const char* file;  // under the sprites' folder
  size_t piece;      // bytes a read asks for
  int width, height;
};

class SvgInPieces : public ::testing::TestWithParam<Case> {};

TEST_P(SvgInPieces, ReadInPiecesItRasterisesAsSdlImage) {
  const Case c = GetParam();
  const std::string text = text_of(std::string(TRAYRUSH_ASSET_DIR) + "/sprites/" + c.file);
  ASSERT_FALSE(text.empty());
  // SDL reads straight from text without copying it, so text has to outlive source.
  SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  const platform::sdl::SurfacePtr whole(IMG_LoadSizedSVG_RW(source, c.width, c.height));
  // IMG_LoadSizedSVG_RW leaves its source open, so it is closed here.
  SDL_RWclose(source);
  ASSERT_TRUE(whole);

  app::paint::SvgInPieces svg(text);
  // Starts at one because the read that finishes and ends the loop is not counted in it. More than
  // three shows that the text really came in pieces.
  int reads = 1;
  while (!svg.read(c.piece)) ++reads;
  EXPECT_GT(reads, 3);
  ASSERT_TRUE(svg.readable());
  // The smaller ratio fits the picture inside the asked size with its proportions kept: 200 x 100
  // asked for at 300 x 300 gives min(1.5, 3) = 1.5, so 300 x 150.
  const float scale = std::min(static_cast<float>(c.width) / svg.width(),
                               static_cast<float>(c.height) / svg.height());
  ASSERT_EQ(static_cast<int>(std::ceil(svg.width() * scale)), whole->w);
  ASSERT_EQ(static_cast<int>(std::ceil(svg.height() * scale)), whole->h);
  // Takes SDL_image's own size and pixel format, so that equal pictures have equal bytes.
  const platform::sdl::SurfacePtr made(
      SDL_CreateRGBSurfaceWithFormat(0, whole->w, whole->h, 32, whole->format->format));
  ASSERT_TRUE(made);
  svg.rasterise(scale, 0, whole->h, whole->w, static_cast<unsigned char*>(made->pixels),
                made->pitch);
  // Compared row by row over the pixels only, four bytes each: the two pitches may differ, and
  // padding after a row means nothing.
  for (int y = 0; y < whole->h; ++y) {
    ASSERT_EQ(std::memcmp(static_cast<const Uint8*>(whole->pixels) + y * whole->pitch,
                          static_cast<const Uint8*>(made->pixels) + y * made->pitch,
                          static_cast<size_t>(whole->w) * 4),
              0)
        << "row " << y;
  }
}

// Pieces of one byte put a cut at every place in the text.
INSTANTIATE_TEST_SUITE_P(Pictures, SvgInPieces,
                         ::testing::Values(Case{"fondo_juego/4.svg", 1, 854, 480},
                                           Case{"fondo_new_recipe/0.svg", 700, 1281, 720},
                                           Case{"cartel_pausa/0.svg", 64, 300, 300}));

}  // namespace
