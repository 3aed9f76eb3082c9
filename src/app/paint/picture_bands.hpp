#pragma once

#include <SDL.h>

#include <string>

#include "app/paint/picture_maker.hpp"
#include "engine/sprite_catalogue.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace app::paint {

// One large picture rasterised a band of rows at a time, so that making it is spread over many
// frames instead of holding one of them for the whole picture (a full-scene panel at a phone's
// pixel density takes a slowed phone half a second). Each band is the same SVG with its view cut
// to the band's rows, at the very scale of the whole picture, so the bands meet without a seam.
// A picture whose view cannot be cut that way is made whole by its first step.
class PictureInBands {
 public:
  PictureInBands(PictureMaker& maker, const engine::SpriteInfo& info, int frame, double scale,
                 int max_side);

  bool done() const { return done_; }
  // Rasterises about `rows` more rows (all of them when the picture is not cut).
  void step(int rows);
  // The finished picture, lettered as PictureMaker::make letters it. Once done().
  PictureMaker::Pixels finish();

 private:
  void make_whole();

  PictureMaker& maker_;
  const engine::SpriteInfo& info_;
  int frame_;
  double scale_;
  int max_side_;
  std::string text_;                      // the SVG, its root's view replaced per band
  size_t root_begin_ = 0, root_end_ = 0;  // the root element's start tag
  std::string root_rest_;                 // its attributes other than the size and the view
  float width_ = 0, height_ = 0;          // user units, the view's and the size's
  float view_x_ = 0, view_y_ = 0;
  int out_w_ = 0, out_h_ = 0;  // pixels, as the SVG reader makes the whole
  float pixels_per_unit_ = 0;
  int next_row_ = 0;
  bool done_ = false;
  platform::sdl::SurfacePtr whole_;
  PictureMaker::Pixels made_;  // when made whole
};

}  // namespace app::paint
