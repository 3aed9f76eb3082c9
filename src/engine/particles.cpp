/*
 * Queues ring and firework bursts and turns them into sparks only when draw, count or clear asks.
 * Bursts are worked out oldest first and all random draws happen there, so the moment of looking
 * does not change which numbers a burst gets. draw then catches each spark up with now_ before it
 * gives out its picture.
 */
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

// Live and expired fireworks share this count, which keeps their draws equal. A medium one has 14
// + 18 * 0.75 = 27.5, cut to 27.
int Particles::spark_count(Shape shape, BurstSize size) {
  return shape == Shape::Ring ? 24 : static_cast<int>(14 + 18 * scale_of(size));
}

// A firework is judged by the longest life a spark can draw: born at step 100, it is gone at 140,
// when none can be left.
bool Particles::gone(const Burst& burst) const {
  const int longest = burst.shape == Shape::Ring ? kRingLife : kLongestFireworkLife;
  return now_ - burst.born >= static_cast<std::uint64_t>(longest);
}

void Particles::ring(double x, double y, BurstSize size, std::uint32_t color, Owner owner) {
  forget_gone();
  waiting_.push_back({Shape::Ring, size, x, y, color, now_, owner});
}

void Particles::firework(double x, double y, BurstSize size, std::uint32_t color) {
  forget_gone();
  waiting_.push_back({Shape::Firework, size, x, y, color, now_, 0});
}

void Particles::clear() {
  work_out();  // the generator goes on from where the bursts asked so far leave it
  sparks_.clear();
}

size_t Particles::count() const {
  work_out();
  std::erase_if(sparks_, [this](const Spark& p) { return p.gone(now_); });
  return sparks_.size();
}

void Particles::forget_gone() {
  std::erase_if(sparks_, [this](const Spark& p) { return p.gone(now_); });
  size_t done = 0;
  while (done < waiting_.size() && gone(waiting_[done])) work_out(waiting_[done++]);
  // Stops at the first burst still in sight: a ring that ended behind a younger-lived firework
  // waits, which keeps the draws in order.
  waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(done));
}

void Particles::work_out() const {
  for (const Burst& b : waiting_) work_out(b);
  waiting_.clear();
}

void Particles::work_out(const Burst& b) const {
  const int count = spark_count(b.shape, b.size);
  if (gone(b)) {
    // Nobody will see its sparks: only the draws they would have taken.
    if (b.shape == Shape::Firework) {
      for (int i = 0; i < 4 * count; ++i) random_.next();
    }
    return;
  }
  const double s = scale_of(b.size);
  for (int i = 0; i < count; ++i) {
    if (b.shape == Shape::Ring) {
      const double a = 2 * std::numbers::pi * i / count;
      const double speed = 3.2 * s;
      sparks_.push_back({b.x, b.y, std::cos(a) * speed, std::sin(a) * speed, 0, 4.5 * s, 0.1 * s,
                         b.x, b.y, b.color, kRingLife, 0, b.born, b.owner});
    } else {
      // Four draws a spark, in this order.
      const double a = random_.real(0, 2 * std::numbers::pi);
      const double speed = random_.real(1.0, 4.5) * s;
      // Braces evaluate left to right, so the radius is drawn before the life.
      sparks_.push_back({b.x, b.y, std::cos(a) * speed, std::sin(a) * speed - 1.0, 0.12,
                         random_.real(2.0, 4.0) * s + 1, 0.06, b.x, b.y, b.color,
                         random_.irandom(24, 40), 0, b.born, b.owner});
    }
  }
}

void Particles::draw(std::vector<ParticleDraw>& out, const OwnerGone& gone) const {
  work_out();
  std::erase_if(sparks_, [this](const Spark& p) { return p.gone(now_); });
  for (auto& p : sparks_) {
    // The steps it has not taken yet, one by one as they would have come.
    for (const auto age = static_cast<int>(now_ - p.born); p.age < age; ++p.age) {
      p.vy += p.gravity;
      p.x += p.vx;
      p.y += p.vy;
      p.vx *= 0.95;
      p.vy *= 0.95;
      // A spark of radius 2 would lose 2.4 in 40 steps; the floor stops it going below zero.
      p.radius = std::max(0.5, p.radius - p.shrink);
    }
    // Moved but not shown: count still includes it until its life ends.
    if (p.owner != 0 && gone && gone(p.owner)) continue;
    const double age = static_cast<double>(p.age) / p.life;
    out.push_back({p.x, p.y, p.radius, p.color, 1.0 - age, p.from_x, p.from_y, age});
  }
}

}  // namespace engine
