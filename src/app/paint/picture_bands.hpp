#pragma once

#include <SDL.h>

#include "app/paint/picture_maker.hpp"
#include "app/paint/svg_in_pieces.hpp"
#include "engine/sprite_catalogue.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace app::paint {

// One large picture made over many steps, so that making it is spread over many frames instead
// of holding one of them for the whole picture (a full-scene panel at a phone's pixel density
// takes a slowed phone half a second): its SVG is read a piece at a time (`SvgInPieces`), then
// rasterised a band of rows at a time at the very scale of the whole picture, so the bands meet
// without a seam. A picture that cannot be read is made whole, as a placeholder, by a step.
class PictureInBands {
 public:
  PictureInBands(PictureMaker& maker, const engine::SpriteInfo& info, int frame, double scale,
                 int max_side);

  bool done() const { return done_; }
  // While true, a step reads a piece of the SVG's text, whatever `rows` says.
  bool reading() const { return !done_ && !svg_.all_read(); }
  // Reads a piece of the text or rasterises about `rows` more rows.
  void step(int rows);
  // The finished picture, lettered as PictureMaker::make letters it. Once done().
  PictureMaker::Pixels finish();

 private:
  void make_whole();
  void start_bands();
  // Puts the band's `rows` into the whole at next_row_; false if SDL cannot.
  bool put_band(int rows);

  PictureMaker& maker_;
  const engine::SpriteInfo& info_;
  int frame_;
  double scale_;
  int max_side_;
  SvgInPieces svg_;
  float pixels_per_unit_ = 0;
  int out_w_ = 0, out_h_ = 0;  // pixels, as the SVG reader makes the whole
  int next_row_ = 0;
  bool done_ = false;
  platform::sdl::SurfacePtr band_;   // the SVG reader's layout, a band's rows
  platform::sdl::SurfacePtr whole_;  // the renderers' layout, the bands put in as they are made
  bool opaque_ = true;               // so far
  PictureMaker::Pixels made_;        // when made whole
};

}  // namespace app::paint
