#include "app/paint/graphics.hpp"

#include <algorithm>
#include <cmath>

#include "app/paint/frame_damage.hpp"
#include "app/paint/pixel_target.hpp"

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

void Graphics::use_words(const platform::Words* words, int revision) {
  if (revision == words_revision_) return;
  const bool first = words_revision_ < 0;
  words_revision_ = revision;
  source_->captions.set_words(words);
  // The pictures made ahead at launch were lettered with these words already.
  if (first) return;
  textures_.forget_all();
  shown_.reset();
}

void present(SDL_Renderer* renderer, const Painted& painted) {
  if (painted.nothing()) return;
  if (!painted.whole) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (window && SDL_RenderFlush(renderer) == 0 &&
        SDL_UpdateWindowSurfaceRects(window, painted.rects.data(),
                                     static_cast<int>(painted.rects.size())) == 0) {
      return;
    }
  }
  SDL_RenderPresent(renderer);
}

Graphics::Graphics(SDL_Renderer* renderer, const engine::SpriteCatalogue& sprites,
                   const GraphicsPaths& paths, platform::Log& log)
    : Graphics(renderer, sprites, std::make_unique<PictureSource>(paths, log)) {}

Graphics::Graphics(SDL_Renderer* renderer, const engine::SpriteCatalogue& sprites,
                   std::unique_ptr<PictureSource> source, std::vector<MadePicture> made)
    : renderer_(renderer),
      sprites_(sprites),
      software_(draws_in_software(renderer)),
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
  shown_.reset();
  paint_whole(list, box);
}

Painted Graphics::paint_changes(engine::DrawList list, const platform::sdl::Letterbox& box) {
  // Past this share of the scene one whole paint costs less than its parts.
  constexpr double kMostOfScene = 0.7;
  if (repaint_needed()) underlay_.forget();
  const bool same_pictures = shown_ && shown_->box == box && !repaint_needed();
  if (same_pictures && shown_->list == list) return {};
  Painted painted;
  if (software_ && same_pictures && box.scale > 0) {
    painted.rects = frame_damage(shown_->list, list, box, sprites_);
    long damaged = 0;
    for (const SDL_Rect& r : painted.rects) damaged += static_cast<long>(r.w) * r.h;
    const SDL_Rect scene = scene_rect(box);
    // None: what changed shows nowhere (a draw moved outside the scene).
    if (painted.rects.empty()) {
      shown_->list = std::move(list);
      return painted;
    }
    if (damaged <= kMostOfScene * scene.w * scene.h) {
      const engine::SpriteDraw* under = background(list, box);
      int w = 0, h = 0;
      SDL_GetRendererOutputSize(renderer_, &w, &h);
      std::optional<PixelTarget> output;
      if (under) output = pixel_target(renderer_);
      if (output && !underlay_.holds(*under, box, w, h)) {
        const engine::SpriteDraw* before = background(shown_->list, box);
        // A background that stays is kept as painted, once: this frame is painted whole. (Its
        // paint alone would let the lettering's pictures go.)
        if (before && *before == *under && list.overlay_labels.empty() && list.words.empty()) {
          engine::DrawList alone;
          alone.sprites.push_back(*under);
          paint_whole(alone, box);
          if (const auto shown = pixel_target(renderer_)) underlay_.keep(*under, box, *shown, w, h);
          paint_whole(list, box);
          shown_->list = std::move(list);
          painted.rects.clear();
          painted.whole = true;
          return painted;
        }
        output.reset();
      }
      paint_within(list, box, under, painted.rects, output ? &*output : nullptr);
      shown_->list = std::move(list);
      return painted;
    }
    painted.rects.clear();
  }
  paint_whole(list, box);
  painted.whole = true;
  shown_ = Shown{std::move(list), box};
  return painted;
}

const engine::SpriteDraw* Graphics::background(const engine::DrawList& list,
                                               const platform::sdl::Letterbox& box) {
  return painter_.covers_scene(list, box) ? &list.sprites[painter_.first_shown(list, box)]
                                          : nullptr;
}

void Graphics::paint_within(const engine::DrawList& list, const platform::sdl::Letterbox& box,
                            const engine::SpriteDraw* under, const std::vector<SDL_Rect>& rects,
                            const PixelTarget* output) {
  // With the background put back from the underlay, only what is over it is painted.
  engine::DrawList above;
  if (output) {
    above = list;
    above.sprites.erase(above.sprites.begin(),
                        above.sprites.begin() + (under - list.sprites.data()) + 1);
  }
  for (const SDL_Rect& r : rects) {
    SDL_RenderSetClipRect(renderer_, &r);
    std::optional<Backdrop> backdrop;
    if (output) {
      // What the part before queued is painted before the background goes back under this one.
      SDL_RenderFlush(renderer_);
      backdrop = underlay_.backdrop(r);
    } else if (!under) {  // under an opaque background nothing needs clearing
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderFillRect(renderer_, &r);
    }
    // Only what touches the part: the rest would be clipped away, some of it after costly work
    // (a turned copy turns the whole picture first).
    painter_.paint(touching(output ? above : list, r, box, sprites_), box,
                   backdrop ? &*backdrop : nullptr);
  }
  textures_.painted();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void Graphics::paint_whole(const engine::DrawList& list, const platform::sdl::Letterbox& box) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  if (box.scale <= 0) {
    SDL_RenderClear(renderer_);
    return;
  }
  const SDL_Rect clip = scene_rect(box);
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
