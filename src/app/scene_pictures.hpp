#pragma once

#include <vector>

#include "engine/sprite_catalogue.hpp"
#include "engine/world.hpp"

namespace app {

// The pictures each scene can show, from the game's own data: those of the kinds it places and
// of the kinds they can bring in (each kind's own picture and the others it can take or put up),
// the sprite fonts where a kind letters at the end of the draw, and what the dressers add beside
// its kinds. A name that nothing has is a mistake and throws.
class ScenePictures {
 public:
  // After the boot has made the sprite fonts.
  explicit ScenePictures(const engine::World& world);

  const std::vector<engine::SpriteId>& of(int scene) const;
  // What the world can show now and next: the current scene's pictures, then those of the scene
  // that comes after it, where that is known.
  std::vector<engine::SpriteId> wanted(int scene, int coming) const;

 private:
  std::vector<std::vector<engine::SpriteId>> by_scene_;
};

// The current scene and the one that comes next (-1 where none is known yet).
struct ScenesShown {
  int scene = -1;
  int coming = -1;
  bool operator==(const ScenesShown&) const = default;
};
ScenesShown scenes_shown(const engine::World& world);

}  // namespace app
