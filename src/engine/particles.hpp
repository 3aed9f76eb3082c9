#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw_list.hpp"
#include "engine/random.hpp"

namespace engine {

enum class BurstSize { Small, Medium, Large };

// The ring and firework bursts drawn above every object. They only decorate: they draw from a
// generator of their own so that a picture never changes how the game plays. A step only counts:
// the sparks move when someone looks at them, step by step as if they had moved all along, so a
// run that never draws (headless, a bot) never moves them.
class Particles {
 public:
  void ring(double x, double y, BurstSize size, std::uint32_t color);
  void firework(double x, double y, BurstSize size, std::uint32_t color);
  void advance() { ++behind_; }
  void draw(std::vector<ParticleDraw>& out) const;
  void clear() {
    sparks_.clear();
    behind_ = 0;
  }
  size_t count() const {
    catch_up();
    return sparks_.size();
  }

 private:
  void catch_up() const;
  void advance_once() const;

  struct Spark {
    double x, y, vx, vy, gravity, radius, shrink;
    std::uint32_t color;
    int life, age;
  };
  Random random_{0x5EED};
  // Worked out late, as any look at them would have found them.
  mutable std::vector<Spark> sparks_;
  mutable int behind_ = 0;        // steps not yet applied
  mutable int longest_life_ = 0;  // no spark outlives this many steps of age
};

}  // namespace engine
