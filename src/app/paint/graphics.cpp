#include "app/paint/graphics.hpp"

#include <algorithm>
#include <cmath>

namespace app::paint {

PictureSource::PictureSource(const GraphicsPaths& paths, platform::Log& log)
    : fonts(paths.font_file, log),
      captions(platform::sdl::read_captions(paths.sprite_dir / "captions.def", log), fonts),
      pictures(paths.sprite_dir, captions, log) {}

std::vector<MadePicture> make_pictures(const engine::DrawList& list,
                                       const engine::SpriteCatalogue& sprites, double scale,
                                       PictureSource& source) {
  std::vector<MadePicture> made;
  for (const auto* group : {&list.sprites, &list.texts, &list.top, &list.overlay_sprites}) {
    for (const engine::SpriteDraw& d : *group) {
      if (d.sprite < 0 || static_cast<size_t>(d.sprite) >= sprites.all().size()) continue;
      const auto& info = sprites.info(d.sprite);
      const int frames = std::max(1, info.frames);
      const int frame = ((d.frame % frames) + frames) % frames;
      const bool known = std::any_of(made.begin(), made.end(), [&](const MadePicture& m) {
        return m.sprite == d.sprite && m.frame == frame;
      });
      if (!known)
        made.push_back({d.sprite, frame, scale, source.pictures.make(info, frame, scale, 0)});
    }
  }
  return made;
}

Graphics::Graphics(SDL_Renderer* renderer, const engine::SpriteCatalogue& sprites,
                   const GraphicsPaths& paths, platform::Log& log)
    : Graphics(renderer, sprites, std::make_unique<PictureSource>(paths, log)) {}

Graphics::Graphics(SDL_Renderer* renderer, const engine::SpriteCatalogue& sprites,
                   std::unique_ptr<PictureSource> source, std::vector<MadePicture> made)
    : renderer_(renderer),
      source_(std::move(source)),
      textures_(renderer, sprites, source_->pictures),
      labels_(renderer, source_->fonts),
      sparks_(renderer),
      painter_(renderer, sprites, textures_, labels_, sparks_) {
  for (MadePicture& m : made) textures_.adopt(m.sprite, m.frame, m.scale, std::move(m.pixels));
}

bool Graphics::prepare(const std::function<bool()>& time_left) {
  const bool done = textures_.prepare(time_left);
  // The captions open the face at many sizes, megabytes of glyphs: once the pictures are made
  // they go (a label opens its size again when it is lettered).
  if (done && !source_->fonts.empty()) source_->fonts.close_all();
  return done;
}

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
  textures_.painted();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace app::paint
