#include "app/paint/particle_brush.hpp"

#include "app/paint/picture_part.hpp"
#include "app/paint/pixel_target.hpp"
#include "app/paint/stored_picture.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace app::paint {

namespace {

constexpr double kReach = 2.2;  // the soft picture's radius over the spark's radius
constexpr int kSparkTexture = 96;
// Halo too faint to add more than a level or two of brightness is left out of the sparks made to
// size: their copy then covers a quarter less.
constexpr int kFaintest = 3;

// A white square picture whose alpha at each point is `coverage` of its distance from the centre,
// in radii; below `faintest` (of 255) it is none.
platform::sdl::SurfacePtr make_round(int size, const std::function<double(double)>& coverage,
                                     int faintest) {
  platform::sdl::SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  SDL_LockSurface(surface.get());
  const double half = size / 2.0;
  for (int y = 0; y < size; ++y) {
    auto* row =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < size; ++x) {
      const double d = std::hypot(x + 0.5 - half, y + 0.5 - half) / half;
      const double a = std::clamp(coverage(d), 0.0, 1.0);
      const auto level = static_cast<Uint8>(std::lround(a * 255));
      row[x] = SDL_MapRGBA(surface->format, 255, 255, 255, level < faintest ? 0 : level);
    }
  }
  SDL_UnlockSurface(surface.get());
  return surface;
}

// A bright core that fades smoothly into a wide halo: one round, soft spark.
double spark_coverage(double d) {
  const double t = std::max(0.0, 1 - d);
  const double core = std::clamp((0.42 - d) / 0.2, 0.0, 1.0);
  return std::max(core, t * t * t * 0.85);
}

}  // namespace

ParticleBrush::ParticleBrush(SDL_Renderer* renderer)
    : renderer_(renderer), software_(draws_in_software(renderer)) {
  if (auto surface = make_round(kSparkTexture, spark_coverage, 0)) {
    large_.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    large_.part = {0, 0, kSparkTexture, kSparkTexture};
  }
  if (large_.texture) {
    SDL_SetTextureScaleMode(large_.texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(large_.texture.get(), SDL_BLENDMODE_ADD);
  }
}

const ParticleBrush::Spark& ParticleBrush::spark_of(int size) {
  if (size >= kSparkTexture) return large_;
  if (sized_.size() <= static_cast<size_t>(size)) sized_.resize(static_cast<size_t>(size) + 1);
  Spark& spark = sized_[static_cast<size_t>(size)];
  if (spark.made) return spark;
  spark.made = true;
  auto surface = make_round(size, spark_coverage, kFaintest);
  if (!surface) return spark;
  spark.part = visible_part(*surface);
  if (SDL_RectEmpty(&spark.part)) return spark;
  const platform::sdl::SurfacePtr part(SDL_CreateRGBSurfaceWithFormatFrom(
      static_cast<Uint8*>(surface->pixels) + spark.part.y * surface->pitch + spark.part.x * 4,
      spark.part.w, spark.part.h, 32, surface->pitch, SDL_PIXELFORMAT_ARGB8888));
  if (part) spark.texture.reset(SDL_CreateTextureFromSurface(renderer_, part.get()));
  if (spark.texture && software_) {
    spark.coverage.reserve(static_cast<size_t>(spark.part.w) * static_cast<size_t>(spark.part.h));
    for (int y = 0; y < spark.part.h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(part->pixels) +
                                                        static_cast<ptrdiff_t>(y) * part->pitch);
      for (int x = 0; x < spark.part.w; ++x)
        spark.coverage.push_back(static_cast<Uint8>(row[x] >> 24));
    }
  }
  // Added light: a spark brightens what is under it (the score's digits stay readable) and
  // never covers it with a flat blob.
  if (spark.texture) SDL_SetTextureBlendMode(spark.texture.get(), SDL_BLENDMODE_ADD);
  return spark;
}

void ParticleBrush::paint(const std::vector<engine::ParticleDraw>& sparks,
                          const platform::sdl::Letterbox& box) {
  // Looked up again after any copy queued with the renderer, as that must be drawn first.
  std::optional<PixelTarget> own;
  bool looked = false;
  for (const auto& spark : sparks) {
    const double alpha = std::clamp(spark.alpha, 0.0, 1.0);
    const double radius = spark.radius * box.scale;
    if (alpha <= 0 || radius <= 0) continue;
    const auto x = static_cast<float>(box.to_output_x(spark.x));
    const auto y = static_cast<float>(box.to_output_y(spark.y));
    const auto half = static_cast<float>(radius * kReach);
    // The renderers draw whole pixels: the spark goes where its square's corner falls.
    const SDL_FRect square{x - half, y - half, 2 * half, 2 * half};
    const int size = static_cast<int>(square.w);
    if (size <= 0) continue;
    const Spark& picture = spark_of(size);
    if (!picture.texture) continue;
    const Tint tint = tint_of(spark.color, alpha);
    if (&picture == &large_) {
      SDL_Texture* texture = picture.texture.get();
      set_tint(texture, tint);
      SDL_RenderCopyF(renderer_, texture, nullptr, &square);
      looked = false;
      continue;
    }
    const SDL_Rect at{static_cast<int>(square.x) + picture.part.x,
                      static_cast<int>(square.y) + picture.part.y, picture.part.w, picture.part.h};
    if (!picture.coverage.empty() && !looked) {
      own = pixel_target(renderer_);
      looked = true;
    }
    if (!picture.coverage.empty() && own) {
      const SDL_Rect shown = own->shown(at);
      if (SDL_RectEmpty(&shown)) continue;
      add_light_rows(picture.coverage.data() + (shown.y - at.y) * picture.part.w + (shown.x - at.x),
                     picture.part.w, {own->pixels.row(shown.y) + shown.x, own->pixels.pitch},
                     shown.w, shown.h, tint);
      continue;
    }
    SDL_Texture* texture = picture.texture.get();
    set_tint(texture, tint);
    const SDL_FRect to{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.w),
                       static_cast<float>(at.h)};
    SDL_RenderCopyF(renderer_, texture, nullptr, &to);
    looked = false;
  }
}

}  // namespace app::paint
