#pragma once

#include <string>
#include <vector>

#include "engine/draw_list.hpp"

namespace engine {

class World;

// Pictures a frame gains from the game's state alone. They are no objects: they take no id, no
// tap and no random draw, and the dump never sees them, so a seed and a script replay the same.
struct Dressing {
  struct Placed {
    int depth;
    SpriteDraw draw;
  };
  std::vector<Placed> among;     // sorted in with the objects by depth, in front at equal depth
  std::vector<SpriteDraw> top;   // over the end-of-draw texts and the bursts
  std::vector<LabelDraw> words;  // lettered over everything of the game (the voices' subtitles)
  // Kinds left out of this frame, with their end-of-draw texts: a control standing under a
  // cover that takes its taps need not show through it. They stay as they are for everything else.
  std::vector<int> hidden;

  void hide(int kind) { hidden.push_back(kind); }
  bool hides(int kind) const {
    for (const int k : hidden)
      if (k == kind) return true;
    return false;
  }

  void add(int depth, SpriteDraw draw) { among.push_back({depth, draw}); }
  void add_top(SpriteDraw draw) { top.push_back(draw); }
  void add_words(LabelDraw label) { words.push_back(std::move(label)); }
};

// Looks at the world after every step (keeping what it needs, such as when a reaction began)
// and adds its pictures to each frame.
class Dresser {
 public:
  // A picture the dresser can add, and the kind it dresses with it: a scene that can hold the
  // kind must have the picture ready.
  struct Dressed {
    std::string kind;
    SpriteId sprite;
  };

  virtual ~Dresser() = default;
  virtual void after_step(const World&) {}
  virtual void dress(const World&, Dressing&) const = 0;
  // While a dresser says so, the objects that stand deactivated stay in the picture as they stood
  // (their decorations and texts too), beneath the active ones: a frozen scene under what froze it.
  virtual bool shows_still(const World&) const { return false; }
  virtual std::vector<Dressed> pictures() const = 0;
};

}  // namespace engine
