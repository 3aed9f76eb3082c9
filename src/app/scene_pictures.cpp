#include "app/scene_pictures.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/scene_flow.hpp"

namespace app {

namespace {

class Gatherer {
 public:
  explicit Gatherer(const engine::World& world)
      : world_(world),
        kinds_(world.kinds()),
        sprites_(world.sprites()),
        in_cast_(kinds_.size(), false),
        shown_(sprites_.all().size(), false) {}

  std::vector<engine::SpriteId> of(const engine::SceneDef& scene) {
    for (const auto& placed : scene.objects) add_kind(placed.kind, scene.name);
    for (const auto& dresser : world_.dressers()) {
      for (const auto& dressed : dresser->pictures()) {
        if (in_cast_[static_cast<size_t>(kind_named(dressed.kind, scene.name))])
          add_sprite(dressed.sprite);
      }
    }
    return std::move(pictures_);
  }

 private:
  engine::KindId kind_named(const std::string& name, const std::string& scene) const {
    const engine::KindId id = kinds_.find(name);
    if (id < 0) throw std::invalid_argument("no kind " + name + " for the pictures of " + scene);
    return id;
  }

  void add_kind(const std::string& name, const std::string& scene) {
    const engine::KindId id = kind_named(name, scene);
    if (in_cast_[static_cast<size_t>(id)]) return;
    in_cast_[static_cast<size_t>(id)] = true;
    const engine::KindInfo& info = kinds_.info(id);
    if (!info.sprite.empty()) add_sprite(sprite_named(info.sprite, name));
    for (const auto& sprite : info.shows) add_sprite(sprite_named(sprite, name));
    if (info.handlers.draw_end) {
      for (const auto& font : world_.fonts()) add_sprite(font.strip);
    }
    for (const auto& made : info.makes) add_kind(made, scene);
  }

  engine::SpriteId sprite_named(const std::string& sprite, const std::string& kind) const {
    const engine::SpriteId id = sprites_.find(sprite);
    if (id == engine::kNoSprite)
      throw std::invalid_argument("kind " + kind + " shows " + sprite + ", which is no picture");
    return id;
  }

  void add_sprite(engine::SpriteId id) {
    if (id == engine::kNoSprite || shown_[static_cast<size_t>(id)]) return;
    shown_[static_cast<size_t>(id)] = true;
    pictures_.push_back(id);
  }

  const engine::World& world_;
  const engine::KindRegistry& kinds_;
  const engine::SpriteCatalogue& sprites_;
  std::vector<bool> in_cast_;
  std::vector<bool> shown_;
  std::vector<engine::SpriteId> pictures_;
};

}  // namespace

ScenePictures::ScenePictures(const engine::World& world) {
  for (const auto& scene : world.scenes()) by_scene_.push_back(Gatherer(world).of(scene));
}

const std::vector<engine::SpriteId>& ScenePictures::of(int scene) const {
  static const std::vector<engine::SpriteId> none;
  if (scene < 0 || static_cast<size_t>(scene) >= by_scene_.size()) return none;
  return by_scene_[static_cast<size_t>(scene)];
}

std::vector<engine::SpriteId> ScenePictures::wanted(int scene, int coming) const {
  std::vector<engine::SpriteId> all = of(scene);
  if (coming != scene) {
    for (const engine::SpriteId id : of(coming)) {
      if (std::find(all.begin(), all.end(), id) == all.end()) all.push_back(id);
    }
  }
  return all;
}

ScenesShown scenes_shown(const engine::World& world) {
  return {world.scene_index(), core::scene_coming(world)};
}

}  // namespace app
