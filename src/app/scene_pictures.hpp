#pragma once

#include <functional>
#include <vector>

#include "app/paint/wanted_picture.hpp"
#include "engine/sprite_catalogue.hpp"
#include "engine/world.hpp"

namespace app {

// The pictures each scene can show, from the game's own data: those of the kinds it places and
// of the kinds they can bring in (each kind's own picture, or the one frame of it that the kind
// picks from the world, and the others it can take or put up), the sprite fonts where a kind
// letters at the end of the draw, and what the dressers add beside its kinds. A name that
// nothing has is a mistake and throws.
class ScenePictures {
 public:
  // After the boot has made the sprite fonts.
  explicit ScenePictures(const engine::World& world);

  // Every sprite the scene can show some frame of.
  std::vector<engine::SpriteId> sprites(int scene) const;
  // What the scene can show when it starts in the world as it stands; with `worn` false, only
  // what is drawn above the objects (the sprite fonts' letters, the dressings), which a curtain
  // over the objects does not hide.
  std::vector<paint::WantedPicture> pictures(int scene, const engine::World& world,
                                             bool worn = true) const;

  struct Shown {
    engine::SpriteId sprite;
    // The kinds that show one frame of it, each picking its own; none when every frame shows.
    std::vector<std::function<int(const engine::World&)>> one_frame;
    bool above = false;  // a letter or a dressing
  };

 private:
  std::vector<std::vector<Shown>> by_scene_;
};

// The current scene and the one that comes next (-1 where none is known yet).
struct ScenesShown {
  int scene = -1;
  int coming = -1;
  bool hidden = false;  // behind the closing curtain
  bool operator==(const ScenesShown&) const = default;
};
ScenesShown scenes_shown(const engine::World& world);

// What the window keeps ready as the world moves on: the current scene's pictures as they were
// when it started, then those of the scene behind a closing curtain as it will start. Once the
// curtain is down the current scene keeps only what shows above it.
class ReadyPlan {
 public:
  explicit ReadyPlan(const engine::World& world) : pictures_(world) {}
  // Looks at the world after its steps; true when what is wanted changed.
  bool update(const engine::World& world);
  const std::vector<paint::WantedPicture>& wanted() const { return wanted_; }
  // The current scene's own share of it.
  const std::vector<paint::WantedPicture>& current() const { return current_; }
  const ScenePictures& pictures() const { return pictures_; }
  // A scene is coming and the current one still shows.
  bool behind_closing_curtain() const { return shown_.coming >= 0 && !shown_.hidden; }

 private:
  ScenePictures pictures_;
  ScenesShown shown_;
  std::vector<paint::WantedPicture> started_, current_, coming_, wanted_;
};

}  // namespace app
