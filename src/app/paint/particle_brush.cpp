#include "app/paint/particle_brush.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace app::paint {

namespace {

constexpr double kGlowSize = 2.4;  // glow radius over disc radius
constexpr double kGlowAlpha = 0.35;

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

platform::sdl::TexturePtr make_disc(SDL_Renderer* renderer, int size) {
  const double edge = 1.5 / (size / 2.0);  // a pixel and a half of anti-aliasing
  return make_round(renderer, size, [edge](double d) { return (1 - d) / edge + 0.5; });
}

platform::sdl::TexturePtr make_glow(SDL_Renderer* renderer, int size) {
  return make_round(renderer, size, [](double d) {
    const double t = std::max(0.0, 1 - d);
    return t * t;
  });
}

}  // namespace

ParticleBrush::ParticleBrush(SDL_Renderer* renderer)
    : renderer_(renderer),
      small_disc_(make_disc(renderer, 16)),
      large_disc_(make_disc(renderer, 128)),
      glow_(make_glow(renderer, 64)) {
  if (glow_) SDL_SetTextureBlendMode(glow_.get(), SDL_BLENDMODE_ADD);
  if (small_disc_) SDL_SetTextureBlendMode(small_disc_.get(), SDL_BLENDMODE_BLEND);
  if (large_disc_) SDL_SetTextureBlendMode(large_disc_.get(), SDL_BLENDMODE_BLEND);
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
  const auto draw = [&](SDL_Texture* texture, double reach, double opacity) {
    if (!texture) return;
    const auto half = static_cast<float>(reach);
    const SDL_FRect to{x - half, y - half, 2 * half, 2 * half};
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::lround(opacity * 255)));
    SDL_RenderCopyF(renderer_, texture, nullptr, &to);
  };
  draw(glow_.get(), radius * kGlowSize, alpha * kGlowAlpha);
  draw(radius < 12 ? small_disc_.get() : large_disc_.get(), radius, alpha);
}

}  // namespace app::paint
