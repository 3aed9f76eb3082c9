#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/draw_list.hpp"
#include "engine/random.hpp"

namespace engine {

enum class BurstSize { Small, Medium, Large };

// The ring and firework bursts drawn above every object. They only decorate: they draw from a
// generator of their own so that a picture never changes how the game plays. A step only counts:
// a burst is worked out, and each spark moved, when someone looks, step by step as if it had
// moved all along; a run that never draws (headless, a bot) only keeps the generator in turn.
class Particles {
 public:
  // A burst may belong to an object (its id; 0 for none), and is drawn only while that lives.
  using Owner = std::uint64_t;
  using OwnerGone = std::function<bool(Owner)>;
  void ring(double x, double y, BurstSize size, std::uint32_t color, Owner owner = 0);
  void firework(double x, double y, BurstSize size, std::uint32_t color);
  void advance() { ++now_; }
  // No burst asked for is still to be seen or worked out.
  bool idle() const { return waiting_.empty() && sparks_.empty(); }
  void draw(std::vector<ParticleDraw>& out, const OwnerGone& gone = {}) const;
  void clear();
  size_t count() const;

 private:
  enum class Shape : std::uint8_t { Ring, Firework };
  struct Burst {
    Shape shape;
    BurstSize size;
    double x, y;
    std::uint32_t color;
    std::uint64_t born;  // the step count it was asked for at
    Owner owner;
  };
  struct Spark {
    double x, y, vx, vy, gravity, radius, shrink;
    double from_x, from_y;
    std::uint32_t color;
    int life, age;
    std::uint64_t born;
    Owner owner;
    bool gone(std::uint64_t now) const { return now - born >= static_cast<std::uint64_t>(life); }
  };
  static constexpr int kRingLife = 26;
  static constexpr int kLongestFireworkLife = 40;
  static int spark_count(Shape shape, BurstSize size);
  bool gone(const Burst& burst) const;
  // The bursts asked for so far become sparks; those long gone only take their draws.
  void work_out() const;
  void work_out(const Burst& burst) const;
  // Lets go of the bursts nobody can see any more, oldest first.
  void forget_gone();

  std::uint64_t now_ = 0;  // steps so far
  // Worked out late; doing it changes nothing anyone has seen.
  mutable Random random_{0x5EED};
  mutable std::vector<Burst> waiting_;
  mutable std::vector<Spark> sparks_;
};

}  // namespace engine
