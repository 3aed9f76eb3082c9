/*
 * Keeps the textures of sprite pictures for one renderer, filed by sprite and wrapped frame, each
 * with the scale it was made at. set_scale() settles which scale is current, want() says which
 * pictures to hold, and prepare() makes those in slices of spare time between frames, remembering
 * where it stopped. get() hands a picture to the painter and makes it on the spot if it was never
 * made. Newly made pixels, whether from PictureMaker, from bands or from adopt(), go through
 * upload(), and its caller then stamps the scale. An entry scale of zero or less means never made,
 * while a positive scale without a texture means made with nothing to draw.
 */
#include "app/paint/texture_cache.hpp"

#include <algorithm>
#include <cmath>

namespace app::paint {

namespace {
// A picture is redone only when the scale moved by more than this fraction: less than that does
// not show, and a window being dragged would otherwise redo everything on every frame.
constexpr double kScaleTolerance = 0.03;
// How many set_scale() calls in a row must agree on a new scale before it is taken up.
constexpr int kSettleFrames = 6;
// Past this many pixels a picture takes a slowed phone more than a frame to rasterise.
constexpr long kBandedPixels = 64 * 1024;
// What one band should cost; the rows of a band follow it.
constexpr double kBandMs = 6;
// The limits between which make_in_bands() doubles and halves the rows of a band.
constexpr int kFewestBandRows = 32;
constexpr int kMostBandRows = 1024;

// Relative to `b`, which must not be zero: 1.02 is near 1, 1.04 is not.
bool near(double a, double b) {
  return std::fabs(a / b - 1) <= kScaleTolerance;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, const engine::SpriteCatalogue& sprites,
                           PictureMaker& pictures)
    : renderer_(renderer), sprites_(sprites), pictures_(pictures), entries_(sprites.all().size()) {
  // Until want() is called, every sprite in the catalogue is on the list.
  for (size_t s = 0; s < entries_.size(); ++s)
    wanted_.push_back({static_cast<engine::SpriteId>(s)});
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    max_texture_size_ = std::min(info.max_texture_width, info.max_texture_height);
  }
  cut_ = draws_in_software(renderer_);
}

// The first usable scale is taken at once, later ones only after they hold still. At scale 1,
// calls with 1.5 start a count at 1, and the sixth in a row adopts it. A scale far from the
// pending one restarts the count, and one back near the current scale drops it.
void TextureCache::set_scale(double scale) {
  if (scale <= 0) return;
  if (scale_ <= 0) {
    scale_ = scale;
    return;
  }
  if (near(scale, scale_)) {
    pending_frames_ = 0;
    return;
  }
  if (pending_frames_ > 0 && near(scale, pending_scale_)) {
    if (++pending_frames_ >= kSettleFrames) {
      scale_ = scale;
      pending_frames_ = 0;
    }
    return;
  }
  pending_scale_ = scale;
  pending_frames_ = 1;
}

// Wraps `frame` in place, so that the caller goes on with the real index: with 4 frames, -1
// becomes 3 and 5 becomes 1. Null for a sprite id out of range. A sprite's frames are allocated at
// first use.
TextureCache::Entry* TextureCache::entry(engine::SpriteId sprite, int& frame) {
  if (sprite < 0 || static_cast<size_t>(sprite) >= entries_.size()) return nullptr;
  const int frames = std::max(1, sprites_.info(sprite).frames);
  frame = ((frame % frames) + frames) % frames;
  auto& frames_of = entries_[static_cast<size_t>(sprite)];
  if (frames_of.empty()) frames_of.resize(static_cast<size_t>(frames));
  return &frames_of[static_cast<size_t>(frame)];
}

const StoredPicture* TextureCache::get(engine::SpriteId sprite, int frame) {
  Entry* found = this->entry(sprite, frame);
  if (!found) return nullptr;
  const auto& info = sprites_.info(sprite);
  Entry& entry = *found;
  const double scale = scale_ > 0 ? scale_ : 1;
  // A picture made at another scale is still drawn at the right size; prepare() redoes it
  // between frames. Only a picture never made is made here, inside the frame.
  const bool stale = entry.texture && !near(entry.scale, scale);
  // Without a texture, an entry is tried again only once the scale has moved, so an empty or
  // failed picture is not rasterised on every frame. The result can therefore be non-null and
  // still hold no texture.
  if (entry.scale <= 0 || (!entry.texture && !near(entry.scale, scale)) || (stale && !preparing_)) {
    entry = make(info, frame);
    entry.scale = scale;
    ++made_in_frames_;
  }
  return &entry;
}

// Only for the software renderer, and only from a texture already held: it never makes the picture
// itself. `flip` is 1 to 3, SDL's horizontal and vertical bits, and picks slot `flip - 1`.
const StoredPicture* TextureCache::mirrored(engine::SpriteId sprite, int frame, int flip) {
  if (!cut_ || flip < 1 || flip > 3) return nullptr;
  Entry* found = entry(sprite, frame);
  if (!found || !found->texture) return nullptr;
  auto& mirror = found->mirrors[static_cast<size_t>(flip - 1)];
  // A mirror that failed stays in its slot with a null texture, so it is not attempted again until
  // the entry is replaced, which drops its mirrors too.
  if (!mirror) {
    mirror = std::make_unique<StoredPicture>(mirror_picture(renderer_, *found, flip, cut_));
  }
  return mirror->texture ? mirror.get() : nullptr;
}

size_t TextureCache::bytes() const {
  const auto of = [](const StoredPicture& p) {
    // Four bytes a pixel of the visible part, not of the whole picture: a 100 x 50 part counts
    // 20,000.
    return static_cast<size_t>(p.part.w * p.part.h) * 4;
  };
  size_t total = 0;
  for (const auto& frames : entries_) {
    for (const Entry& entry : frames) {
      if (!entry.texture) continue;
      total += of(entry);
      for (const auto& mirror : entry.mirrors) total += mirror ? of(*mirror) : 0;
    }
  }
  return total;
}

void TextureCache::want(const std::vector<WantedPicture>& pictures) {
  // An unchanged list must not reset the position prepare() has reached.
  if (pictures == wanted_) return;
  // By sprite: the frames kept, empty when none is.
  std::vector<std::vector<bool>> kept(entries_.size());
  wanted_.clear();
  for (WantedPicture w : pictures) {
    if (w.sprite < 0 || static_cast<size_t>(w.sprite) >= entries_.size()) continue;
    const int frames = std::max(1, sprites_.info(w.sprite).frames);
    auto& frames_kept = kept[static_cast<size_t>(w.sprite)];
    // Growing with false keeps the marks of earlier items, so several items for one sprite add up.
    frames_kept.resize(static_cast<size_t>(frames), false);
    if (w.frame == WantedPicture::kEveryFrame) {
      frames_kept.assign(frames_kept.size(), true);
    } else {
      w.frame = ((w.frame % frames) + frames) % frames;
      frames_kept[static_cast<size_t>(w.frame)] = true;
    }
    // Stored with a valid id and a wrapped frame, since prepare() indexes with them unchecked.
    wanted_.push_back(w);
  }
  for (size_t s = 0; s < entries_.size(); ++s) {
    auto& frames_of = entries_[s];
    for (size_t f = 0; f < frames_of.size(); ++f) {
      if (f >= kept[s].size() || !kept[s][f]) frames_of[f] = Entry{};
    }
  }
  next_wanted_ = 0;
  next_frame_ = 0;
}

// The scale and the wanted list stay, so prepare() makes the same pictures again from the start.
void TextureCache::forget_all() {
  for (auto& frames_of : entries_) {
    for (auto& entry : frames_of) entry = Entry{};
  }
  next_wanted_ = 0;
  next_frame_ = 0;
  remade_ = true;
}

int TextureCache::pictures_held() const {
  int held = 0;
  for (const auto& frames_of : entries_) {
    for (const auto& entry : frames_of) held += entry.texture ? 1 : 0;
  }
  return held;
}

// True once every wanted picture is made at the current scale; false when time ran out, and the
// next call resumes at the same picture.
bool TextureCache::prepare(const std::function<bool()>& time_left) {
  const double scale = scale_ > 0 ? scale_ : 1;
  if (prepared_scale_ != scale) {
    prepared_scale_ = scale;
    next_wanted_ = 0;
    next_frame_ = 0;
  }
  // From here on get() draws a stale picture as it is and leaves the remaking to this method.
  preparing_ = true;
  for (; next_wanted_ < wanted_.size(); ++next_wanted_, next_frame_ = 0) {
    const WantedPicture wanted = wanted_[next_wanted_];
    const auto& info = sprites_.info(wanted.sprite);
    auto& frames_of = entries_[static_cast<size_t>(wanted.sprite)];
    const int frames = std::max(1, info.frames);
    if (frames_of.empty()) frames_of.resize(static_cast<size_t>(frames));
    const bool every = wanted.frame == WantedPicture::kEveryFrame;
    // A single frame runs the loop below once: for frame 3 it goes from 3 to an end of 4.
    if (!every) next_frame_ = std::max(next_frame_, wanted.frame);
    const int end = every ? frames : wanted.frame + 1;
    for (; next_frame_ < end; ++next_frame_) {
      Entry& entry = frames_of[static_cast<size_t>(next_frame_)];
      // Checked before the time, so pictures already good are passed over even when none is left.
      if (entry.scale > 0 && near(entry.scale, scale)) continue;
      if (!time_left()) return false;
      const SDL_Point size = pictures_.size_of(info, scale, max_texture_size_);
      if (bands_ && static_cast<long>(size.x) * size.y > kBandedPixels) {
        if (!make_in_bands(wanted.sprite, next_frame_, scale, entry, time_left)) return false;
        continue;
      }
      if (entry.texture) remade_ = true;
      entry = make(info, next_frame_);
      entry.scale = scale;
    }
  }
  return true;
}

bool TextureCache::make_in_bands(engine::SpriteId sprite, int frame, double scale, Entry& entry,
                                 const std::function<bool()>& time_left) {
  const auto& info = sprites_.info(sprite);
  // One picture is in progress at a time. Asking for another sprite, frame or scale throws away
  // the bands done so far.
  if (!banded_ || banded_->sprite != sprite || banded_->frame != frame || banded_->scale != scale) {
    banded_.reset();
    // Each picture's bands cost their own: one full of shapes after a plain one took a slowed
    // phone 45 ms for a band of the plain one's rows.
    band_rows_ = kFewestBandRows;
    banded_.emplace(Banded{sprite, frame, scale,
                           PictureInBands(pictures_, info, frame, scale, max_texture_size_)});
  }
  const double ticks_per_ms = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000;
  while (!banded_->picture.done()) {
    // Reading the text costs what it costs, whatever the rows: only the bands teach their size.
    const bool band = !banded_->picture.reading();
    const Uint64 start = SDL_GetPerformanceCounter();
    banded_->picture.step(band_rows_);
    const double ms = static_cast<double>(SDL_GetPerformanceCounter() - start) / ticks_per_ms;
    // Under 3 ms doubles the rows and over 12 ms halves them; the gap between keeps the size from
    // swinging back and forth. A 32-row band that took 2 ms is followed by one of 64.
    if (band && ms < kBandMs / 2) band_rows_ = std::min(kMostBandRows, band_rows_ * 2);
    if (band && ms > kBandMs * 2) band_rows_ = std::max(kFewestBandRows, band_rows_ / 2);
    // Asked after the step, so each call gets at least one step further. The progress stays in
    // `banded_` for the next call.
    if (!banded_->picture.done() && !time_left()) return false;
  }
  if (entry.texture) remade_ = true;
  entry = upload(info, frame, banded_->picture.finish());
  entry.scale = scale;
  banded_.reset();
  return true;
}

// Takes in pixels made elsewhere, for instance before the renderer existed. `scale` must be the
// one they were made at, as get() and prepare() judge by it whether the picture is still good.
void TextureCache::adopt(engine::SpriteId sprite, int frame, double scale,
                         PictureMaker::Pixels pixels) {
  Entry* found = entry(sprite, frame);
  if (!found || !pixels.surface || scale <= 0) return;
  // Made without knowing this renderer's limit: one too large is made again when drawn.
  if (max_texture_size_ > 0 && std::max(pixels.surface->w, pixels.surface->h) > max_texture_size_) {
    return;
  }
  *found = upload(sprites_.info(sprite), frame, std::move(pixels));
  found->scale = scale;
}

TextureCache::Entry TextureCache::make(const engine::SpriteInfo& info, int frame) {
  return upload(info, frame,
                pictures_.make(info, frame, scale_ > 0 ? scale_ : 1, max_texture_size_));
}

TextureCache::Entry TextureCache::upload(const engine::SpriteInfo& info, int frame,
                                         PictureMaker::Pixels pixels) {
  if (!pixels.surface) return {};
  Entry entry;
  // Fills only the picture half of the entry; the caller sets the scale, even after a failure.
  static_cast<StoredPicture&>(entry) =
      store_picture(renderer_, *pixels.surface, pixels.opaque, cut_);
  // Must come before the texture check: a fully transparent picture has no texture either, but
  // that is no error to report.
  if (SDL_RectEmpty(&entry.part)) return entry;  // nothing to show, nothing to draw
  if (!entry.texture) {
    const auto file = pictures_.file_of(info, frame);
    pictures_.report(
        file, std::string("cannot make a texture of ") + file.string() + ": " + SDL_GetError());
    return {};
  }
  return entry;
}

}  // namespace app::paint
