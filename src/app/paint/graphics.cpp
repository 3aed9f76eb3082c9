#include "app/paint/graphics.hpp"

#include <cmath>

namespace app::paint {

Graphics::Graphics(SDL_Renderer* renderer, const engine::SpriteCatalogue& sprites,
                   const GraphicsPaths& paths, platform::Log& log)
    : renderer_(renderer),
      fonts_(paths.font_file, log),
      captions_(platform::sdl::read_captions(paths.sprite_dir / "captions.def", log), fonts_),
      textures_(renderer, sprites, paths.sprite_dir, captions_, log),
      labels_(renderer, fonts_),
      sparks_(renderer),
      painter_(renderer, sprites, textures_, labels_, sparks_) {}

void Graphics::paint_frame(const engine::DrawList& list, const platform::sdl::Letterbox& box) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (box.scale <= 0) return;
  const int left = static_cast<int>(std::lround(box.left));
  const int top = static_cast<int>(std::lround(box.top));
  const SDL_Rect clip{left, top, static_cast<int>(std::lround(box.left + box.width)) - left,
                      static_cast<int>(std::lround(box.top + box.height)) - top};
  SDL_RenderSetClipRect(renderer_, &clip);
  painter_.paint(list, box);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace app::paint
