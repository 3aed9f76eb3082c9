#pragma once

#include <SDL.h>

#include <filesystem>

#include "engine/draw_list.hpp"
#include "engine/sprite_catalogue.hpp"
#include "platform/log.hpp"
#include "platform/sdl/caption_baker.hpp"
#include "platform/sdl/font_cache.hpp"
#include "platform/sdl/label_cache.hpp"
#include "platform/sdl/letterbox.hpp"
#include "platform/sdl/painter.hpp"
#include "platform/sdl/particle_brush.hpp"
#include "platform/sdl/texture_cache.hpp"

namespace platform::sdl {

struct GraphicsPaths {
  std::filesystem::path sprite_dir;  // <name>/<frame>.svg and captions.def
  std::filesystem::path font_file;   // the TTF lettering
};

// Everything needed to turn draw lists into pictures on one renderer. Needs TTF_Init.
class Graphics {
 public:
  Graphics(SDL_Renderer* renderer, const engine::SpriteCatalogue& sprites,
           const GraphicsPaths& paths, Log& log);
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // Clears the current target to black and paints the list into the box; nothing spills out of
  // it onto the bars.
  void paint_frame(const engine::DrawList& list, const Letterbox& box);

 private:
  SDL_Renderer* renderer_;
  FontCache fonts_;
  CaptionBaker captions_;
  TextureCache textures_;
  LabelCache labels_;
  ParticleBrush sparks_;
  Painter painter_;
};

}  // namespace platform::sdl
