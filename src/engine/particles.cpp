#include "engine/particles.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
double scale_of(BurstSize size) {
  switch (size) {
    case BurstSize::Small:
      return 0.5;
    case BurstSize::Medium:
      return 0.75;
    case BurstSize::Large:
      return 1.0;
  }
  return 1.0;
}
}  // namespace

void Particles::ring(double x, double y, BurstSize size, std::uint32_t color) {
  catch_up();
  const double s = scale_of(size);
  constexpr int kCount = 24;
  constexpr int kLife = 26;
  for (int i = 0; i < kCount; ++i) {
    const double a = 2 * std::numbers::pi * i / kCount;
    const double speed = 3.2 * s;
    sparks_.push_back(
        {x, y, std::cos(a) * speed, std::sin(a) * speed, 0, 4.5 * s, 0.1 * s, color, kLife, 0});
  }
  longest_life_ = std::max(longest_life_, kLife);
}

void Particles::firework(double x, double y, BurstSize size, std::uint32_t color) {
  catch_up();
  const double s = scale_of(size);
  const int count = static_cast<int>(14 + 18 * s);
  for (int i = 0; i < count; ++i) {
    const double a = random_.real(0, 2 * std::numbers::pi);
    const double speed = random_.real(1.0, 4.5) * s;
    const double radius = random_.real(2.0, 4.0) * s + 1;
    const int life = random_.irandom(24, 40);
    sparks_.push_back(
        {x, y, std::cos(a) * speed, std::sin(a) * speed - 1.0, 0.12, radius, 0.06, color, life, 0});
    longest_life_ = std::max(longest_life_, life);
  }
}

void Particles::catch_up() const {
  if (sparks_.empty() || behind_ >= longest_life_) {
    // Every spark would have gone by now.
    sparks_.clear();
    behind_ = 0;
    longest_life_ = 0;
    return;
  }
  for (; behind_ > 0 && !sparks_.empty(); --behind_) advance_once();
  behind_ = 0;
}

void Particles::advance_once() const {
  for (auto& p : sparks_) {
    p.vy += p.gravity;
    p.x += p.vx;
    p.y += p.vy;
    p.vx *= 0.95;
    p.vy *= 0.95;
    p.radius = std::max(0.5, p.radius - p.shrink);
    ++p.age;
  }
  std::erase_if(sparks_, [](const Spark& p) { return p.age >= p.life; });
}

void Particles::draw(std::vector<ParticleDraw>& out) const {
  catch_up();
  for (const auto& p : sparks_) {
    const double fade = 1.0 - static_cast<double>(p.age) / p.life;
    out.push_back({p.x, p.y, p.radius, p.color, fade});
  }
}

}  // namespace engine
