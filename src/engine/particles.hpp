#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw_list.hpp"
#include "engine/random.hpp"

namespace engine {

enum class BurstSize { Small, Medium, Large };

// The ring and firework bursts drawn above every object. They only decorate: they draw from a
// generator of their own so that a picture never changes how the game plays.
class Particles {
 public:
  void ring(double x, double y, BurstSize size, std::uint32_t color);
  void firework(double x, double y, BurstSize size, std::uint32_t color);
  void advance();
  void draw(std::vector<ParticleDraw>& out) const;
  void clear() { sparks_.clear(); }
  size_t count() const { return sparks_.size(); }

 private:
  struct Spark {
    double x, y, vx, vy, gravity, radius, shrink;
    std::uint32_t color;
    int life, age;
  };
  Random random_{0x5EED};
  std::vector<Spark> sparks_;
};

}  // namespace engine
