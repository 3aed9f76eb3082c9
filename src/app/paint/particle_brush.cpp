#include "app/paint/particle_brush.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace app::paint {

namespace {

constexpr double kReach = 2.2;  // the soft picture's radius over the spark's radius
constexpr int kSparkTexture = 96;

// A white square texture whose alpha at each point is `coverage` of its distance from the centre,
// in radii.
platform::sdl::TexturePtr make_round(SDL_Renderer* renderer, int size,
                                     const std::function<double(double)>& coverage) {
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
      row[x] =
          SDL_MapRGBA(surface->format, 255, 255, 255, static_cast<Uint8>(std::lround(a * 255)));
    }
  }
  SDL_UnlockSurface(surface.get());
  platform::sdl::TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
  if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

// A bright core that fades smoothly into a wide halo: one round, soft spark.
platform::sdl::TexturePtr make_spark(SDL_Renderer* renderer, int size) {
  return make_round(renderer, size, [](double d) {
    const double t = std::max(0.0, 1 - d);
    const double core = std::clamp((0.42 - d) / 0.2, 0.0, 1.0);
    return std::max(core, t * t * t * 0.85);
  });
}

}  // namespace

ParticleBrush::ParticleBrush(SDL_Renderer* renderer)
    : renderer_(renderer), spark_(make_spark(renderer, kSparkTexture)) {
  // Added light: a spark brightens what is under it (the score's digits stay readable) and
  // never covers it with a flat blob.
  if (spark_) SDL_SetTextureBlendMode(spark_.get(), SDL_BLENDMODE_ADD);
}

void ParticleBrush::paint(const engine::ParticleDraw& spark, const platform::sdl::Letterbox& box) {
  const double alpha = std::clamp(spark.alpha, 0.0, 1.0);
  const double radius = spark.radius * box.scale;
  if (alpha <= 0 || radius <= 0) return;
  const auto r = static_cast<Uint8>(spark.color >> 16);
  const auto g = static_cast<Uint8>(spark.color >> 8);
  const auto b = static_cast<Uint8>(spark.color);
  const auto x = static_cast<float>(box.to_output_x(spark.x));
  const auto y = static_cast<float>(box.to_output_y(spark.y));
  if (!spark_) return;
  const auto half = static_cast<float>(radius * kReach);
  const SDL_FRect to{x - half, y - half, 2 * half, 2 * half};
  SDL_SetTextureColorMod(spark_.get(), r, g, b);
  SDL_SetTextureAlphaMod(spark_.get(), static_cast<Uint8>(std::lround(alpha * 255)));
  SDL_RenderCopyF(renderer_, spark_.get(), nullptr, &to);
}

}  // namespace app::paint
