/*
 * Works out ahead of time which pictures a scene can show, then which of them should be ready as
 * the world moves on. A Gatherer walks a scene's kinds once, when ScenePictures is built;
 * pictures() later turns that list into wanted frames by asking the kinds' frame pickers about the
 * world it is given. ReadyPlan calls it when the scene, the coming scene or the curtain changes,
 * and puts the current scene's pictures before the coming one's.
 */
#include "app/scene_pictures.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/scene_flow.hpp"

namespace app {

namespace {

// Serves one scene: of() moves the result out, so a fresh Gatherer is needed for the next.
class Gatherer {
 public:
  explicit Gatherer(const engine::World& world)
      : world_(world),
        kinds_(world.kinds()),
        sprites_(world.sprites()),
        in_cast_(kinds_.size(), false),
        at_(sprites_.all().size(), kNotShown) {}

  std::vector<ScenePictures::Shown> of(const engine::SceneDef& scene) {
    for (const auto& placed : scene.objects) add_kind(placed.kind, scene.name);
    // Dressers come after the objects, because a dressing counts only if its kind is in the
    // finished cast. An unknown kind name throws even when the scene does not use it.
    for (const auto& dresser : world_.dressers()) {
      for (const auto& dressed : dresser->pictures()) {
        if (in_cast_[static_cast<size_t>(kind_named(dressed.kind, scene.name))])
          add_sprite(dressed.sprite, {}, true);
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
    // Marked before the kinds it makes are followed, so kinds that make each other do not recurse
    // for ever.
    if (in_cast_[static_cast<size_t>(id)]) return;
    in_cast_[static_cast<size_t>(id)] = true;
    const engine::KindInfo& info = kinds_.info(id);
    if (!info.sprite.empty()) add_sprite(sprite_named(info.sprite, name), info.one_frame);
    for (const auto& sprite : info.shows) add_sprite(sprite_named(sprite, name));
    if (info.handlers.draw_end) {
      for (const auto& font : world_.fonts()) add_sprite(font.strip, {}, true);
    }
    for (const auto& made : info.makes) add_kind(made, scene);
  }

  engine::SpriteId sprite_named(const std::string& sprite, const std::string& kind) const {
    const engine::SpriteId id = sprites_.find(sprite);
    if (id == engine::kNoSprite)
      throw std::invalid_argument("kind " + kind + " shows " + sprite + ", which is no picture");
    return id;
  }

  // One kind picking one frame keeps the others out; any other use of the sprite brings them.
  void add_sprite(engine::SpriteId id, const std::function<int(const engine::World&)>& one = {},
                  bool above = false) {
    if (id == engine::kNoSprite) return;
    size_t& at = at_[static_cast<size_t>(id)];
    // Once above, always above: a later use below the curtain does not take it back.
    if (at != kNotShown && above) pictures_[at].above = true;
    if (at == kNotShown) {
      at = pictures_.size();
      pictures_.push_back({id, {}, above});
      if (one) pictures_.back().one_frame.push_back(one);
      // Grows in step with pictures_, so one place indexes both.
      every_.push_back(!one);
      return;
    }
    // Pickers pile up while no kind needs the whole sprite. A use without a picker clears them for
    // good, and later pickers are then ignored.
    if (one && !every_[at]) {
      pictures_[at].one_frame.push_back(one);
    } else if (!one) {
      every_[at] = true;
      pictures_[at].one_frame.clear();
    }
  }

  static constexpr size_t kNotShown = static_cast<size_t>(-1);

  const engine::World& world_;
  const engine::KindRegistry& kinds_;
  const engine::SpriteCatalogue& sprites_;
  std::vector<bool> in_cast_;
  std::vector<size_t> at_;  // by sprite: its place in pictures_
  std::vector<ScenePictures::Shown> pictures_;
  std::vector<bool> every_;  // by place: every frame shows
};

}  // namespace

ScenePictures::ScenePictures(const engine::World& world) {
  for (const auto& scene : world.scenes()) by_scene_.push_back(Gatherer(world).of(scene));
}

std::vector<engine::SpriteId> ScenePictures::sprites(int scene) const {
  std::vector<engine::SpriteId> out;
  if (scene < 0 || static_cast<size_t>(scene) >= by_scene_.size()) return out;
  for (const Shown& s : by_scene_[static_cast<size_t>(scene)]) out.push_back(s.sprite);
  return out;
}

std::vector<paint::WantedPicture> ScenePictures::pictures(int scene, const engine::World& world,
                                                          bool worn) const {
  std::vector<paint::WantedPicture> out;
  if (scene < 0 || static_cast<size_t>(scene) >= by_scene_.size()) return out;
  for (const Shown& s : by_scene_[static_cast<size_t>(scene)]) {
    if (!worn && !s.above) continue;
    // No pickers means the whole sprite, since a WantedPicture's frame defaults to kEveryFrame.
    if (s.one_frame.empty()) out.push_back({s.sprite});
    for (const auto& frame_of : s.one_frame) out.push_back({s.sprite, frame_of(world)});
  }
  return out;
}

ScenesShown scenes_shown(const engine::World& world) {
  return {world.scene_index(), core::scene_coming(world), core::scene_hidden(world)};
}

bool ReadyPlan::update(const engine::World& world) {
  const ScenesShown now = scenes_shown(world);
  // Frames are picked when one of these three values changes, not at each step, so the list holds
  // steady while a scene runs.
  if (now == shown_) return false;
  // A scene that has just started, even the same one again behind the curtain: its objects
  // picked their frames from the world as it is now.
  const bool started = now.scene != shown_.scene || (shown_.coming >= 0 && now.coming < 0);
  if (started) started_ = pictures_.pictures(now.scene, world);
  if (now.hidden) {
    // Only its letters and dressings still show, as they were.
    current_.clear();
    // This call only tells which sprites are above; the frames are taken from started_, as picking
    // again could name others than those on screen.
    for (const auto& w : pictures_.pictures(now.scene, world, false)) {
      for (const auto& s : started_) {
        if (s.sprite == w.sprite) current_.push_back(s);
      }
    }
  } else {
    current_ = started_;
  }
  // A new start asks again even for the same coming scene, as its pickers may answer differently
  // now.
  if (started || now.coming != shown_.coming) {
    coming_ = now.coming >= 0 ? pictures_.pictures(now.coming, world) : decltype(coming_){};
  }
  shown_ = now;
  wanted_ = current_;
  for (const auto& w : coming_) {
    // Only exact repeats are left out: one frame of a sprite already wanted whole still gets its
    // own entry.
    if (std::find(wanted_.begin(), wanted_.end(), w) == wanted_.end()) wanted_.push_back(w);
  }
  return true;
}

}  // namespace app
