/*
 * Builds one picture's surface over repeated step calls. The first steps feed text to the SVG
 * reader; the one that ends the reading also fixes the output size and allocates the whole
 * surface, and later ones rasterise a band at next_row_ and convert it into place. done_ is set
 * once the last row is in, or by make_whole, which has the maker do everything in one call.
 */
#include "app/paint/picture_bands.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace app::paint {

namespace {
// What one step reads of a picture's text: a slowed phone reads about this much in a few ms.
constexpr size_t kPieceBytes = 6 * 1024;

std::string text_of(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "";
  std::ostringstream read;
  read << in.rdbuf();
  return read.str();
}
}  // namespace

// The file's text is loaded here in one go; only its parsing is spread over steps. maker and info
// are kept by reference, so both must outlive this object.
PictureInBands::PictureInBands(PictureMaker& maker, const engine::SpriteInfo& info, int frame,
                               double scale, int max_side)
    : maker_(maker),
      info_(info),
      frame_(frame),
      scale_(scale),
      max_side_(max_side),
      svg_(text_of(maker.file_of(info, frame))) {}

void PictureInBands::make_whole() {
  made_ = maker_.make(info_, frame_, scale_, max_side_);
  done_ = true;
}

void PictureInBands::start_bands() {
  if (!svg_.readable()) return make_whole();
  // As SDL_image sizes the whole picture.
  const SDL_Point size = maker_.size_of(info_, scale_, max_side_);
  // The smaller ratio keeps the proportions: an SVG of 100 by 50 units asked for at 200 by 120
  // gets min(2, 2.4) = 2, so 200 by 100 pixels.
  pixels_per_unit_ = std::min(static_cast<float>(size.x) / svg_.width(),
                              static_cast<float>(size.y) / svg_.height());
  out_w_ = static_cast<int>(std::ceil(svg_.width() * pixels_per_unit_));
  out_h_ = static_cast<int>(std::ceil(svg_.height() * pixels_per_unit_));
  if (out_w_ <= 0 || out_h_ <= 0) return make_whole();
  whole_.reset(SDL_CreateRGBSurfaceWithFormat(0, out_w_, out_h_, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!whole_) return make_whole();
}

bool PictureInBands::put_band(int rows) {
  if (SDL_ConvertPixels(
          out_w_, rows, band_->format->format, band_->pixels, band_->pitch, whole_->format->format,
          static_cast<Uint8*>(whole_->pixels) + static_cast<ptrdiff_t>(next_row_) * whole_->pitch,
          whole_->pitch) != 0) {
    return false;
  }
  // The whole's opacity, a band at a time: nothing is left to scan once the last band is in.
  for (int y = 0; y < rows && opaque_; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(whole_->pixels) +
                                        static_cast<ptrdiff_t>(next_row_ + y) * whole_->pitch);
    for (int x = 0; x < out_w_ && opaque_; ++x) opaque_ = (row[x] >> 24) == 0xFF;
  }
  return true;
}

void PictureInBands::step(int rows) {
  if (done_) return;
  if (!svg_.all_read()) {
    if (svg_.read(kPieceBytes)) start_bands();
    return;
  }
  // While not done, next_row_ is below out_h_, so the upper bound is at least 1. With 100 rows and
  // 96 made, a request for 16 becomes 4.
  rows = std::clamp(rows, 1, out_h_ - next_row_);
  // A taller band is reused for fewer rows, as put_band converts just `rows` of it.
  if (!band_ || band_->h < rows) {
    band_.reset(SDL_CreateRGBSurfaceWithFormat(0, out_w_, rows, 32, SDL_PIXELFORMAT_RGBA32));
    if (!band_) return make_whole();
  }
  svg_.rasterise(pixels_per_unit_, next_row_, rows, out_w_,
                 static_cast<unsigned char*>(band_->pixels), band_->pitch);
  if (!put_band(rows)) return make_whole();
  next_row_ += rows;
  done_ = next_row_ >= out_h_;
}

PictureMaker::Pixels PictureInBands::finish() {
  if (!whole_) return std::move(made_);
  band_.reset();
  // The surface is moved out, so this is called once.
  return maker_.letter(info_, frame_, std::move(whole_), maker_.size_of(info_, scale_, max_side_).x,
                       opaque_);
}

}  // namespace app::paint
