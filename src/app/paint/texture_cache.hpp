#pragma once

#include <SDL.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/paint/picture_maker.hpp"
#include "app/paint/stored_picture.hpp"
#include "app/paint/wanted_picture.hpp"
#include "engine/sprite_catalogue.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace app::paint {

// Sprite pictures as textures, rasterised from assets/sprites/<name>/<frame>.svg at the size
// they are shown on screen so that they stay crisp at any window size. Each frame is made on
// first use and made again once the screen scale has settled on a new value. A missing or
// unreadable picture becomes a placeholder box, reported once.
class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, const engine::SpriteCatalogue& sprites,
               PictureMaker& pictures);

  // The output pixels per scene unit of the coming frame.
  void set_scale(double scale);
  double scale() const { return scale_; }
  // A new scale is waiting to settle: the coming frames must be painted for it to take.
  bool settling() const { return pending_frames_ > 0; }
  // A picture already on screen was made again since the last frame (for a new scale): the
  // screen shows the old one until it is painted again, even if nothing moved.
  bool remade_since_painted() const { return remade_; }
  void painted() { remade_ = false; }

  // Null only for a sprite the catalogue does not know.
  const StoredPicture* get(engine::SpriteId sprite, int frame);
  // The picture mirrored as `flip` asks, where mirroring it while copying is slow (in
  // software), made on first use; null where it is not.
  const StoredPicture* mirrored(engine::SpriteId sprite, int frame, int flip);

  // The pictures to have ready, most needed first; every other picture is let go. Until the
  // first call every frame of every sprite is wanted.
  void want(const std::vector<WantedPicture>& pictures);
  // Makes, between frames, every wanted picture at the current scale, so that no frame has to:
  // one at a time while time_left() says yes. True once all are made. A new scale starts it
  // over; until then the pictures made at the old scale are drawn.
  bool prepare(const std::function<bool()>& time_left);
  // Pictures held now, at any scale.
  int pictures_held() const;
  // The bytes of every texture kept, mirrored copies included.
  size_t bytes() const;
  // Pictures that a frame had to make itself because they were not prepared.
  int made_in_frames() const { return made_in_frames_; }
  // Takes pixels made ahead, at `scale`, for a frame of a sprite (the launch makes the first
  // frame's pictures while the window is being set up).
  void adopt(engine::SpriteId sprite, int frame, double scale, PictureMaker::Pixels pixels);
  // Lets every picture go, to be made again (their lettering changed language).
  void forget_all();

 private:
  struct Entry : StoredPicture {
    double scale = 0;                                       // 0: not made yet
    std::array<std::unique_ptr<StoredPicture>, 3> mirrors;  // by flip - 1
  };

  Entry make(const engine::SpriteInfo& info, int frame);
  Entry upload(const engine::SpriteInfo& info, int frame, PictureMaker::Pixels pixels);
  Entry* entry(engine::SpriteId sprite, int& frame);

  SDL_Renderer* renderer_;
  const engine::SpriteCatalogue& sprites_;
  PictureMaker& pictures_;
  int max_texture_size_ = 0;  // 0: no limit
  bool cut_ = false;          // pictures cut in pieces, for the software renderer

  double scale_ = 0;
  double pending_scale_ = 0;  // a new scale waits a few frames, so a window drag redraws once
  int pending_frames_ = 0;

  std::vector<std::vector<Entry>> entries_;  // by sprite, then frame
  int made_in_frames_ = 0;
  bool preparing_ = false;             // once prepare() runs, stale pictures wait for it
  bool remade_ = false;                // see remade_since_painted()
  std::vector<WantedPicture> wanted_;  // in the order prepare() makes them
  double prepared_scale_ = 0;
  size_t next_wanted_ = 0;  // where prepare() goes on
  int next_frame_ = 0;
};

}  // namespace app::paint
