#include "app/paint/picture_bands.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace app::paint {

namespace {

// A number as the SVG reader reads it back to the same float.
std::string number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

// Where the attribute `name="..."` of a start tag sits: the whole of it and its value.
struct Found {
  size_t begin = std::string::npos, end = 0;  // from the space before the name
  std::string value;
};
Found attribute(const std::string& tag, const std::string& name) {
  for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    size_t i = at + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || tag[i] != '"') continue;
    const size_t close = tag.find('"', i + 1);
    if (close == std::string::npos) return {};
    return {at - 1, close + 1, tag.substr(i + 1, close - i - 1)};
  }
  return {};
}

std::optional<float> number_of(const Found& found) {
  if (found.begin == std::string::npos) return std::nullopt;
  char* end = nullptr;
  const float value = std::strtof(found.value.c_str(), &end);
  if (end == found.value.c_str()) return std::nullopt;
  return value;
}

}  // namespace

PictureInBands::PictureInBands(PictureMaker& maker, const engine::SpriteInfo& info, int frame,
                               double scale, int max_side)
    : maker_(maker), info_(info), frame_(frame), scale_(scale), max_side_(max_side) {
  const SDL_Point size = maker_.size_of(info, scale, max_side);
  std::ifstream in(maker_.file_of(info, frame), std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  text_ = read.str();
  root_begin_ = text_.find("<svg");
  root_end_ = root_begin_ == std::string::npos ? std::string::npos : text_.find('>', root_begin_);
  if (root_end_ == std::string::npos) return;
  const std::string tag = text_.substr(root_begin_, root_end_ - root_begin_);
  const Found width_found = attribute(tag, "width");
  const Found height_found = attribute(tag, "height");
  const Found view = attribute(tag, "viewBox");
  const auto width = number_of(width_found);
  const auto height = number_of(height_found);
  if (!width || !height || view.begin == std::string::npos) return;
  float vx = 0, vy = 0, vw = 0, vh = 0;
  if (std::sscanf(view.value.c_str(), "%f %f %f %f", &vx, &vy, &vw, &vh) != 4) return;
  // Only a view of the picture's own size in user units is cut (every picture of the game's).
  if (vw != *width || vh != *height || vw <= 0 || vh <= 0) return;
  // The root's other attributes, kept as they are.
  std::string rest = tag.substr(4);
  std::vector<Found> cut{width_found, height_found, view};
  std::sort(cut.begin(), cut.end(),
            [](const Found& a, const Found& b) { return a.begin > b.begin; });
  for (const Found& f : cut) rest.erase(f.begin - 4, f.end - f.begin);
  root_rest_ = rest;
  width_ = vw;
  height_ = vh;
  view_x_ = vx;
  view_y_ = vy;
  // As the SVG reader sizes the whole picture.
  pixels_per_unit_ = std::min(static_cast<float>(size.x) / vw, static_cast<float>(size.y) / vh);
  out_w_ = static_cast<int>(std::ceil(vw * pixels_per_unit_));
  out_h_ = static_cast<int>(std::ceil(vh * pixels_per_unit_));
  if (out_w_ <= 0 || out_h_ <= 0) out_w_ = out_h_ = 0;
}

void PictureInBands::make_whole() {
  made_ = maker_.make(info_, frame_, scale_, max_side_);
  done_ = true;
}

void PictureInBands::step(int rows) {
  if (done_) return;
  if (out_w_ <= 0) return make_whole();
  rows = std::clamp(rows, 1, out_h_ - next_row_);
  const float band_height = static_cast<float>(rows) / pixels_per_unit_;
  const float band_top = view_y_ + static_cast<float>(next_row_) / pixels_per_unit_;
  std::string band = text_.substr(0, root_begin_) + "<svg width=\"" + number(width_) +
                     "\" height=\"" + number(band_height) + "\" viewBox=\"" + number(view_x_) +
                     " " + number(band_top) + " " + number(width_) + " " + number(band_height) +
                     "\"" + root_rest_ + text_.substr(root_end_);
  SDL_RWops* source = SDL_RWFromConstMem(band.data(), static_cast<int>(band.size()));
  platform::sdl::SurfacePtr part(source ? IMG_LoadSizedSVG_RW(source, out_w_, rows) : nullptr);
  if (source) SDL_RWclose(source);
  if (!part) return make_whole();
  if (!whole_) {
    whole_.reset(SDL_CreateRGBSurfaceWithFormat(0, out_w_, out_h_, 32, part->format->format));
    if (!whole_) return make_whole();
  }
  // The band's own size may reach a pixel past the picture's at its edges: that pixel is cut.
  SDL_Rect from{0, 0, std::min(out_w_, part->w), std::min(rows, part->h)};
  SDL_Rect to{0, next_row_, from.w, from.h};
  SDL_SetSurfaceBlendMode(part.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(part.get(), &from, whole_.get(), &to) != 0) return make_whole();
  next_row_ += rows;
  done_ = next_row_ >= out_h_;
}

PictureMaker::Pixels PictureInBands::finish() {
  if (!whole_) return std::move(made_);
  return maker_.finish(info_, frame_, std::move(whole_),
                       maker_.size_of(info_, scale_, max_side_).x);
}

}  // namespace app::paint
