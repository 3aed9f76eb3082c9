/*
 * Plays the room_completed scene step by step in a GameWorld and checks its banner, applause,
 * notes, girl and tap hint against exact step numbers. CompletedScreen boots the game, sets the
 * sound switch and starts the scene; the tests then advance it with run_to and read either live
 * objects or the recorded events. A tap takes effect in the step that follows it, so a tap made at
 * step 150 shows its results at 151. Time only moves forward, so the checks within a test must
 * stay in ascending step order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "support/game_world.hpp"

namespace {

using testing_support::GameWorld;

constexpr const char* kApplause = "aplausos_largos_game_completed";

// The game-completed scene started at step 0.
class CompletedScreen {
 public:
  explicit CompletedScreen(bool sound = true) {
    // The order matters: the switch is set after the boot but before the scene starts, so the
    // scene begins with the wanted sound setting.
    game.boot();
    game.g().musica = sound ? 1 : 0;
    // The notes draw their delays first when the scene starts.
    before_start = game.world().random();
    game.world().start("room_completed");
  }
  // Does nothing when the world already stands at or past the step; it cannot rewind.
  void run_to(std::uint64_t step) {
    while (game.world().steps() < step) game.step();
  }
  engine::Object* banner() { return game.find("cartel_game_completed"); }
  engine::Object* girl() { return game.find("final_chica_saltando"); }
  std::vector<std::uint64_t> scene_changes_to(const std::string& scene) const {
    std::vector<std::uint64_t> out;
    for (const auto& e : game.events()) {
      if (e.type != "scene") continue;
      for (const auto& f : e.fields) {
        if (f.name == "to" && std::get<std::string>(f.value) == scene) out.push_back(e.step);
      }
    }
    return out;
  }
  std::vector<std::uint64_t> stops_of(const std::string& stem) const {
    std::vector<std::uint64_t> out;
    for (const auto& e : game.events()) {
      if (e.type != "sound") continue;
      for (const auto& f : e.fields) {
        if (f.name == "stop" && std::get<std::string>(f.value) == stem) out.push_back(e.step);
      }
    }
    return out;
  }
  // Judges by the first play of the stem alone. The flag is returned after all fields of that
  // event are read, so the order of "play" and "loop" does not matter. A stem that was never
  // played gives false.
  bool looped_play_of(const std::string& stem) const {
    for (const auto& e : game.events()) {
      bool is_stem = false, loop = false;
      for (const auto& f : e.fields) {
        if (f.name == "play") is_stem = std::get<std::string>(f.value) == stem;
        if (f.name == "loop") loop = std::get<bool>(f.value);
      }
      if (is_stem) return loop;
    }
    return false;
  }
  // Steps between the girl's tap and the scene change: 80 when the fade_in kind is registered, 0
  // when the change comes in the tap's own step.
  std::uint64_t curtain_wait() { return game.world().kind_id("fade_in") >= 0 ? 80 : 0; }

  // The generator as it stood just before the scene started. Drawing from this copy repeats the
  // scene's own draws without disturbing the game.
  engine::Random before_start;
  GameWorld game;
};

TEST(CompletedTest, BannerPopsInAtNinetyAndTheApplauseLoopsFrom105) {
  CompletedScreen screen;
  engine::Object* banner = screen.banner();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->x, 427);
  EXPECT_EQ(banner->y, 150);
  EXPECT_EQ(banner->xscale, 0);
  EXPECT_EQ(banner->yscale, 0);
  screen.run_to(90);
  EXPECT_EQ(banner->xscale, 0);
  screen.run_to(91);
  EXPECT_GT(banner->xscale, 0);
  screen.run_to(104);
  EXPECT_TRUE(screen.game.plays_of(kApplause).empty());
  screen.run_to(105);
  EXPECT_EQ(screen.game.plays_of(kApplause), std::vector<std::uint64_t>{105});
  EXPECT_TRUE(screen.looped_play_of(kApplause));
  screen.run_to(120);
  EXPECT_EQ(banner->xscale, 1);
  EXPECT_EQ(banner->yscale, 1);
}

TEST(CompletedTest, BannerBreathesFrom150SpeedingUpToItsTopSpeed) {
  CompletedScreen screen;
  engine::Object* banner = screen.banner();
  screen.run_to(149);
  EXPECT_EQ(banner->xscale, 1);
  EXPECT_EQ(banner->yscale, 1);
  // The same breathing, written out: the first step jumps the width to 1 + 1/16.
  double vel = 0, phase = 0;
  // The phase advances after the checks, so step 150 sees phase 0 (width 1.0625, height 1) and
  // step 151 sees 0.0002. The speed gains 0.0002 a step and reaches 0.04 after 200 steps, so
  // running to 700 covers both the speeding up and the steady pace.
  for (std::uint64_t step = 150; step <= 700; ++step) {
    screen.run_to(step);
    if (vel < 0.04) vel = std::min(0.04, vel + 0.0002);
    ASSERT_DOUBLE_EQ(banner->yscale, 1 + std::sin(phase) / 10) << step;
    ASSERT_DOUBLE_EQ(banner->xscale, 1 + std::cos(phase) / 16) << step;
    phase += vel;
  }
  EXPECT_NEAR(vel, 0.04, 0.0003);
}

TEST(CompletedTest, SoundOffMeansNoApplauseButTheSameShow) {
  CompletedScreen screen(false);
  screen.run_to(200);
  EXPECT_TRUE(screen.game.plays_of(kApplause).empty());
  EXPECT_NE(screen.banner()->xscale, 1);  // breathing all the same
}

TEST(CompletedTest, EachNoteWaitsItsOwnDelayThenLoopsThePathAtItsOwnSpeed) {
  CompletedScreen screen;
  std::vector<engine::Object*> notes = screen.game.world().all("billete_claro");
  ASSERT_EQ(notes.size(), 8u);
  std::vector<std::uint64_t> expected;
  for (size_t i = 0; i < notes.size(); ++i) {
    // One draw per note, in the order the world lists them; any other draw made earlier at the
    // scene's start would shift all the expected delays. A delay of 0 still needs one step to
    // show, so 0 and 1 both give step 1.
    const int wait = screen.before_start.irandom(0, 420);
    expected.push_back(static_cast<std::uint64_t>(std::max(wait, 1)));
  }
  std::vector<double> start_x;
  for (const auto* n : notes) {
    EXPECT_EQ(n->y, -100);
    start_x.push_back(n->x);
  }
  // Zero means the note has not moved yet. The longest delay is 420, so 900 steps leave even that
  // note 480 steps of movement to check.
  std::vector<std::uint64_t> started(notes.size(), 0);
  std::vector<std::pair<double, double>> last(notes.size());
  for (std::uint64_t step = 1; step <= 900; ++step) {
    screen.run_to(step);
    for (size_t i = 0; i < notes.size(); ++i) {
      const auto* n = notes[i];
      if (!started[i]) {
        if (n->y == -100 && n->x == start_x[i]) continue;
        started[i] = step;
      } else {
        // Along the path between two steps: no jumps but the loop's restart.
        const double moved = std::hypot(n->x - last[i].first, n->y - last[i].second);
        EXPECT_LT(moved, 5.0001) << "note " << i << " step " << step;
      }
      last[i] = {n->x, n->y};
    }
  }
  EXPECT_EQ(started, expected);
}

TEST(CompletedTest, TheGirlJumpsAndHerTapEndsTheCelebration) {
  CompletedScreen screen;
  engine::Object* girl = screen.girl();
  ASSERT_NE(girl, nullptr);
  EXPECT_EQ(girl->x, 427);
  EXPECT_EQ(girl->y, 440);
  // Whole frame numbers seen so far; a fractional frame is cut down to its integer, so 8 entries
  // mean that eight different pictures were shown.
  std::set<int> frames;
  for (std::uint64_t step = 1; step <= 200; ++step) {
    screen.run_to(step);
    frames.insert(static_cast<int>(girl->frame));
  }
  EXPECT_EQ(frames.size(), 8u);

  // Aims 60 above her origin, at y 380, to hit her body.
  screen.game.tap(girl->x, girl->y - 60);
  screen.game.step();
  const std::uint64_t t = 201;
  EXPECT_EQ(screen.stops_of(kApplause), std::vector<std::uint64_t>{t});
  // With a curtain this stops at step 280, the last one before the change at 281. Without one it
  // stays at 201, where the change has already happened.
  screen.run_to(t + screen.curtain_wait() - (screen.curtain_wait() ? 1 : 0));
  if (screen.curtain_wait()) {
    EXPECT_TRUE(screen.scene_changes_to("room_menu").empty());
  }
  screen.run_to(t + screen.curtain_wait());
  EXPECT_EQ(screen.scene_changes_to("room_menu"),
            std::vector<std::uint64_t>{t + screen.curtain_wait()});
}

TEST(CompletedTest, TheTapHintShowsOnceTheCurtainIsUpAndGoesWhenTheNextOneComesDown) {
  CompletedScreen screen;
  const auto hint = screen.game.world().sprites().find("toca_seguir");
  const auto hinted = [&] {
    const engine::DrawList frame = screen.game.world().draw();
    return std::any_of(frame.top.begin(), frame.top.end(),
                       [&](const engine::SpriteDraw& d) { return d.sprite == hint; });
  };
  screen.run_to(20);
  EXPECT_FALSE(hinted());
  screen.run_to(150);
  EXPECT_TRUE(hinted());
  screen.game.tap(427, 380);
  // The first pass handles the tap and the change comes 80 steps after that, so all 79 passes
  // still run in this scene with the curtain present.
  for (int i = 0; i < 79; ++i) {
    screen.game.step();
    ASSERT_TRUE(screen.game.exists("fade_in"));
    EXPECT_FALSE(hinted()) << "over the closing curtain, " << i << " steps after the tap";
  }
}

// Only the girl continues, so the hint's hand points at her from beside her box, its pill beyond.
TEST(CompletedTest, TheTapHintPointsAtTheGirl) {
  CompletedScreen screen;
  const auto& sprites = screen.game.world().sprites();
  const auto hand = sprites.find("mano_guia"), hint = sprites.find("toca_seguir");
  // Taken once, before the scene runs; the hand is measured against this box in all the samples
  // below.
  const auto box = screen.girl()->bbox();
  ASSERT_TRUE(box);
  // Samples steps 150, 157 and so on up to 248, so the limits must hold over the hand's movement
  // and not just in one pose.
  for (std::uint64_t step = 150; step <= 250; step += 7) {
    screen.run_to(step);
    const engine::DrawList frame = screen.game.world().draw();
    const auto of = [&](engine::SpriteId id) {
      return std::find_if(frame.top.begin(), frame.top.end(),
                          [&](const engine::SpriteDraw& d) { return d.sprite == id; });
    };
    ASSERT_NE(of(hand), frame.top.end()) << step;
    ASSERT_NE(of(hint), frame.top.end()) << step;
    const engine::SpriteDraw tip = *of(hand);
    EXPECT_GE(tip.x, box->right - 8) << step;
    EXPECT_LE(tip.x, box->right + 16) << step;
    EXPECT_GT(tip.y, box->top + 40) << step;
    EXPECT_LT(tip.y, box->bottom - 40) << step;
    EXPECT_EQ(tip.angle, -90);  // the fingertip towards her
    EXPECT_GT(of(hint)->x, tip.x + 100) << step;
  }
}

TEST(CompletedTest, GirlTappedTwiceStopsTheApplauseTwice) {
  CompletedScreen screen;
  screen.run_to(150);
  screen.game.tap(427, 380);
  // Both taps wait for the same step, and the first does not cancel the second: each one records
  // its own stop at 151.
  screen.game.tap(427, 380);
  screen.game.step();
  EXPECT_EQ(screen.stops_of(kApplause), (std::vector<std::uint64_t>{151, 151}));
}

}  // namespace
