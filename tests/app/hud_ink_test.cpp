// Where the HUD's numbers really put their ink, painted as the window paints them: inside their
// plates and clear of the scene's foot, whatever the art and the font's origins say.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "restaurant/floor_day.hpp"
#include "support/painted_frame.hpp"

namespace {

using testing_support::InkBox;

class HudInk : public ::testing::Test, protected testing_support::PaintedFrame {
 protected:
  void SetUp() override {
    const std::string failed = open_scene();
    ASSERT_TRUE(failed.empty()) << failed;
  }

  // A label's number alone (the glyphs drawn inside the plate's width), and its plate alone in
  // the number's columns, the tag beside it left out.
  std::pair<InkBox, InkBox> plate_and_number(const std::string& kind) {
    engine::World& world = game.world();
    const engine::DrawList frame = world.draw();
    const auto& sprites = world.sprites();
    const engine::SpriteId plate_sprite = sprites.find(kind);
    engine::DrawList plate, number;
    double left = 0, right = 0;
    for (const auto& s : frame.sprites) {
      if (s.sprite != plate_sprite) continue;
      plate.sprites.push_back(s);
      left = s.x - sprites.info(s.sprite).origin_x;
      right = left + sprites.info(s.sprite).width;
    }
    for (const auto& t : frame.texts) {
      if (t.x >= left && t.x < right && t.y > 400) number.texts.push_back(t);
    }
    EXPECT_FALSE(plate.sprites.empty()) << kind;
    EXPECT_FALSE(number.texts.empty()) << kind;
    const InkBox digits = ink(world, number);
    EXPECT_LT(digits.right, ink(world, plate).right) << kind;
    return {ink(world, plate, digits.left, digits.right), digits};
  }

  testing_support::GameWorld game;
};

TEST_F(HudInk, EachNumberSitsInTheMiddleOfItsPlateAboveTheScenesFoot) {
  testing_support::open_day(game, 20);
  game.g().score = 88888;  // the widest score a good day reaches, in the tallest digits
  game.step(40);           // the labels have slid in
  for (const std::string kind : {"label_score", "label_day", "label_goal"}) {
    SCOPED_TRACE(kind);
    const auto [plate, number] = plate_and_number(kind);
    ASSERT_FALSE(plate.empty());
    ASSERT_FALSE(number.empty());
    EXPECT_GT(number.top, plate.top);
    EXPECT_LT(number.bottom, plate.bottom);
    EXPECT_LT(number.bottom, app::kSceneHeight - 1);
    // in the middle, not resting on the plate's lower edge
    EXPECT_NEAR(number.middle_y(), plate.middle_y(), 1.5);
  }
}

// The coins' sparks are thrown over the score and painted above every text, as light added to
// what is under them: wherever they land, the number's opaque ink, its dark outline above all,
// stays as it is.
TEST_F(HudInk, CoinSparksNeverCoverTheScoresDigits) {
  testing_support::open_day(game, 1);
  game.g().score = 1234;
  game.step(40);
  const engine::Object* label = game.find("label_score");
  engine::World& world = game.world();
  for (const double dx : {10.0, 30.0, 50.0}) {
    world.firework_burst(label->x + 42 + dx, label->y + 6, engine::BurstSize::Large, 0xFFE040);
  }
  game.step(3);  // the sparks have spread over the number
  const engine::DrawList with_sparks = world.draw();
  ASSERT_FALSE(with_sparks.particles.empty());
  engine::DrawList without = with_sparks, digits;
  without.particles.clear();
  without.top.clear();
  for (const auto& t : with_sparks.texts) {
    if (t.y == label->y - 2) digits.texts.push_back(t);
  }
  ASSERT_EQ(digits.texts.size(), 4u);
  const auto alone = paint(world, digits);
  const auto plain = paint(world, without);
  const auto sparked = paint(world, with_sparks);
  int ink = 0, kept = 0;
  for (size_t i = 0; i < plain.size(); ++i) {
    // opaque ink of the number: painted alone over black it is already what the frame shows
    if ((alone[i] & 0xFFFFFF) == 0 || alone[i] != plain[i]) continue;
    ++ink;
    kept += sparked[i] == plain[i];
  }
  ASSERT_GT(ink, 200);
  EXPECT_EQ(kept, ink);
}

}  // namespace
