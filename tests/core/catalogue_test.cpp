/*
 * Checks that the game's tables agree with each other and with the art on disk. One test follows
 * names from placed objects to kinds and from kinds to sprites; the other opens the SVG of each
 * catalogued frame and compares its size with the catalogue's.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/sprites.hpp"
#include "game/game_data.hpp"

namespace {

const std::filesystem::path kSprites = std::filesystem::path(TRAYRUSH_ASSET_DIR) / "sprites";

TEST(CatalogueTest, EveryPlacedKindIsRegisteredAndEveryKindsSpriteIsCatalogued) {
  const auto data = game::make_game_data();
  for (const auto& scene : data.scenes) {
    for (const auto& p : scene.objects) {
      EXPECT_GE(data.kinds.find(p.kind), 0) << p.kind << " in " << scene.name;
    }
  }
  for (size_t k = 0; k < data.kinds.size(); ++k) {
    const auto& info = data.kinds.info(static_cast<engine::KindId>(k));
    // A kind may have no sprite; only a named one must be found.
    if (!info.sprite.empty()) {
      EXPECT_NE(data.sprites.find(info.sprite), engine::kNoSprite) << info.name;
    }
  }
}

TEST(CatalogueTest, EverySpriteHasItsArtAtItsSize) {
  const auto sprites = core::make_sprite_catalogue();
  // Width must come before height in the svg tag, both as bare whole numbers: "32px" would not
  // match.
  const std::regex size_attr(R"re(<svg[^>]*\bwidth="(\d+)"[^>]*\bheight="(\d+)")re");
  for (const auto& s : sprites.all()) {
    // Frames count from 0, so a sprite of 3 frames needs 0.svg, 1.svg and 2.svg.
    for (int f = 0; f < s.frames; ++f) {
      const auto file = kSprites / s.name / (std::to_string(f) + ".svg");
      std::ifstream in(file);
      ASSERT_TRUE(in) << "missing " << file;
      std::stringstream text;
      text << in.rdbuf();
      const std::string svg = text.str();
      std::smatch m;
      ASSERT_TRUE(std::regex_search(svg, m, size_attr)) << file;
      EXPECT_EQ(std::stoi(m[1]), s.width) << file;
      EXPECT_EQ(std::stoi(m[2]), s.height) << file;
    }
  }
}

}  // namespace
