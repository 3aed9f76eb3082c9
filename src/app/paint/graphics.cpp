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
  if (box.scale <= 0) {
    SDL_RenderClear(renderer_);
    return;
  }
  const int left = static_cast<int>(std::lround(box.left));
  const int top = static_cast<int>(std::lround(box.top));
  const SDL_Rect clip{left, top, static_cast<int>(std::lround(box.left + box.width)) - left,
                      static_cast<int>(std::lround(box.top + box.height)) - top};
  if (painter_.covers_scene(list, box)) {
    // The background paints every pixel of the scene: only the bars need black.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const SDL_Rect bars[] = {{0, 0, w, clip.y},
                             {0, clip.y + clip.h, w, h - clip.y - clip.h},
                             {0, clip.y, clip.x, clip.h},
                             {clip.x + clip.w, clip.y, w - clip.x - clip.w, clip.h}};
    for (const auto& bar : bars) {
      if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
    }
  } else {
    SDL_RenderClear(renderer_);
  }
  SDL_RenderSetClipRect(renderer_, &clip);
  painter_.paint(list, box);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace app::paint
