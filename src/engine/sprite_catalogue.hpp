#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/name_map.hpp"

namespace engine {

using SpriteId = int;
constexpr SpriteId kNoSprite = -1;

// What the engine knows of a picture without loading it: enough for taps, animation and tests.
struct SpriteInfo {
  std::string name;
  int frames = 1;
  int width = 0;
  int height = 0;
  int origin_x = 0;
  int origin_y = 0;
};

class SpriteCatalogue {
 public:
  SpriteId add(SpriteInfo info);
  SpriteId find(std::string_view name) const;
  const SpriteInfo& info(SpriteId id) const { return sprites_.at(static_cast<size_t>(id)); }
  int frames(SpriteId id) const { return sprites_[static_cast<size_t>(id)].frames; }
  const std::vector<SpriteInfo>& all() const { return sprites_; }

 private:
  std::vector<SpriteInfo> sprites_;
  NameMap<SpriteId> by_name_;
};

}  // namespace engine
