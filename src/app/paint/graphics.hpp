#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app/paint/label_cache.hpp"
#include "app/paint/painter.hpp"
#include "app/paint/particle_brush.hpp"
#include "app/paint/picture_maker.hpp"
#include "app/paint/texture_cache.hpp"
#include "app/paint/underlay.hpp"
#include "engine/draw_list.hpp"
#include "engine/sprite_catalogue.hpp"
#include "platform/log.hpp"
#include "platform/sdl/caption_baker.hpp"
#include "platform/sdl/font_cache.hpp"
#include "platform/sdl/letterbox.hpp"

namespace app::paint {

struct GraphicsPaths {
  std::filesystem::path sprite_dir;  // <name>/<frame>.svg and captions.def
  std::filesystem::path font_file;   // the TTF lettering
};

// What the pictures are made of and needs no renderer: the lettering's font, the captions and
// the pictures' pixels. Made on any one thread (the launch makes it, with the first frame's
// pictures, while the window is being set up), then handed to the Graphics of a renderer.
// Needs TTF_Init.
struct PictureSource {
  PictureSource(const GraphicsPaths& paths, platform::Log& log);
  PictureSource(const PictureSource&) = delete;
  PictureSource& operator=(const PictureSource&) = delete;

  platform::sdl::FontCache fonts;
  platform::sdl::CaptionBaker captions;
  PictureMaker pictures;
};

// Pixels made ahead for one frame of a sprite at a scale, waiting for a renderer.
struct MadePicture {
  engine::SpriteId sprite = engine::kNoSprite;
  int frame = 0;
  double scale = 0;
  PictureMaker::Pixels pixels;
};

// The pictures `list` shows, made at `scale` output pixels per scene unit.
std::vector<MadePicture> make_pictures(const engine::DrawList& list,
                                       const engine::SpriteCatalogue& sprites, double scale,
                                       PictureSource& source);

// What painting a frame changed on the output.
struct Painted {
  bool whole = false;           // every pixel, the bars too
  std::vector<SDL_Rect> rects;  // else only these; none: nothing at all
  bool nothing() const { return !whole && rects.empty(); }
};

// Shows what was painted: the whole output, or only the rectangles that changed where the
// renderer paints into the window's own pixels (then SDL's present would send them all).
void present(SDL_Renderer* renderer, const Painted& painted);

// Everything needed to turn draw lists into pictures on one renderer. Needs TTF_Init.
class Graphics {
 public:
  Graphics(SDL_Renderer* renderer, const engine::SpriteCatalogue& sprites,
           const GraphicsPaths& paths, platform::Log& log);
  // With what was made ahead: the source, and pictures that need only uploading.
  Graphics(SDL_Renderer* renderer, const engine::SpriteCatalogue& sprites,
           std::unique_ptr<PictureSource> source, std::vector<MadePicture> made = {});
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // Clears the current target to black and paints the list into the box; nothing spills out of
  // it onto the bars.
  void paint_frame(const engine::DrawList& list, const platform::sdl::Letterbox& box);
  // Paints the list into the box over the frame this last painted, the same pixels as
  // paint_frame. The software renderer keeps its pixels from one present to the next, so there
  // only what differs is painted again (see frame_damage); elsewhere the frame is painted whole
  // when anything differs.
  Painted paint_changes(engine::DrawList list, const platform::sdl::Letterbox& box);
  // The output no longer shows what was painted (a window uncovered, resized): the next
  // paint_changes paints it whole.
  void forget_shown() { shown_.reset(); }
  // Whether painting the same list into the same box again would change the picture: while the
  // pictures are being redone for a new window size, and once more after one on screen was.
  bool repaint_needed() const { return textures_.settling() || textures_.remade_since_painted(); }
  // The words the pictures' lettering is in; a new language letters every picture again.
  void use_words(const platform::Words* words, int revision);
  // The pictures to have ready, most needed first; the others are let go.
  void want(const std::vector<WantedPicture>& pictures) { textures_.want(pictures); }
  // Readies pictures between frames while time_left() says yes; true once every one is ready.
  bool prepare(const std::function<bool()>& time_left);
  int pictures_held() const { return textures_.pictures_held(); }
  // The bytes of the pictures' textures.
  size_t picture_bytes() const { return textures_.bytes(); }
  // Pictures that were made inside a frame because they were not ready.
  int made_in_frames() const { return textures_.made_in_frames(); }

 private:
  struct Shown {
    engine::DrawList list;
    platform::sdl::Letterbox box;
  };
  void paint_whole(const engine::DrawList& list, const platform::sdl::Letterbox& box);
  // Over `under`, the list's background if it has one; with it put back from the underlay
  // into `output` where that is given.
  void paint_within(const engine::DrawList& list, const platform::sdl::Letterbox& box,
                    const engine::SpriteDraw* under, const std::vector<SDL_Rect>& rects,
                    const PixelTarget* output);
  // The opaque picture the list paints first, over the whole scene, if any.
  const engine::SpriteDraw* background(const engine::DrawList& list,
                                       const platform::sdl::Letterbox& box);

  SDL_Renderer* renderer_;
  const engine::SpriteCatalogue& sprites_;
  bool software_;               // keeps its pixels between presents
  std::optional<Shown> shown_;  // what the output shows, as painted by paint_changes
  Underlay underlay_;
  std::unique_ptr<PictureSource> source_;
  int words_revision_ = -1;
  TextureCache textures_;
  LabelCache labels_;
  ParticleBrush sparks_;
  Painter painter_;
};

}  // namespace app::paint
