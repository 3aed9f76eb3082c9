#pragma once

#include "engine/sprite_catalogue.hpp"

namespace app::paint {

// A sprite's pictures to have ready: all its frames, or one.
struct WantedPicture {
  static constexpr int kEveryFrame = -1;
  engine::SpriteId sprite = engine::kNoSprite;
  int frame = kEveryFrame;
  bool operator==(const WantedPicture&) const = default;
};

}  // namespace app::paint
