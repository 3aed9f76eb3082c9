/*
 * Covers how a day on the restaurant floor ends: the clock runs 7200 steps, then a completed or a
 * failed banner slides in, depending on whether the goal was met before the last step. A completed
 * day adds its score to hscore, moves nivel on, saves both and posts them to the services; a
 * failed one leaves them alone. A tap on the resting banner then leads through the curtain to the
 * next scene. The tests write straight into the game's globals and count exact steps, so one step
 * more or less in a helper shifts what they expect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ini_storage.hpp"
#include "restaurant/floor_day.hpp"
#include "restaurant/object_vars.hpp"

namespace {

using testing_support::count_events;
using testing_support::GameWorld;
using testing_support::goal_of;
using testing_support::open_day;
using testing_support::stops_of;
using Steps = std::vector<std::uint64_t>;

// Handed to the ini read as its default, so it comes back when the key is not in the file. That is
// how a test sees that a day saved nothing.
constexpr double kMissing = -1;

// Opens the file through a storage of its own, so the value is what reached the disk and not what
// the running game holds in memory.
double saved(const GameWorld& game, const std::string& key) {
  platform::IniStorage file(game.data_dir(), nullptr);
  file.open("velorkan.ini");
  const double value = file.read("data", key, kMissing);
  file.close();
  return value;
}

// Ends the clock in the next step, with the goal met or not; returns that step.
std::uint64_t end_day_now(GameWorld& game, bool won) {
  // The goal needs a step of its own before the clock's last one: met in the same step it comes
  // too late, as TheGoalMetInTheStepTheClockEndsComesTooLate shows.
  if (won) {
    game.g().score = goal_of(game, static_cast<int>(game.g().nivel));
    game.step();
    EXPECT_TRUE(game.exists("goal_reached"));
  }
  // Set to 1, the timer runs out in the very next step, which saves playing the rest of the 7200.
  // The step returned is therefore the one in which the banner appears.
  game.world().arm("aguja_reloj", 1, 1);
  game.step();
  return game.world().steps();
}

struct Post {
  std::string call, name;
  double value;
  bool operator==(const Post&) const = default;
};

// Keeps the posts in the order they were made, so comparing whole lists also checks the order and
// that nothing extra was sent. Other services calls are left out.
std::vector<Post> posts(const GameWorld& game) {
  std::vector<Post> out;
  for (const auto& e : game.events()) {
    if (e.type != "services") continue;
    const std::string call = testing_support::field_text(e, "call");
    if (call == "score") {
      out.push_back({call, testing_support::field_text(e, "board"),
                     testing_support::field_number(e, "value")});
    } else if (call == "achievement") {
      out.push_back({call, testing_support::field_text(e, "id"),
                     testing_support::field_number(e, "percent")});
    }
  }
  return out;
}

TEST(DayResult, TheFailedBannerComes7200StepsAfterTheClockStarts) {
  GameWorld game;
  const auto start = open_day(game, 3);
  game.step(7199);
  EXPECT_FALSE(game.exists("level_failed"));
  // The hand turns 0.05 degrees a step, so one step before the end it stands at -359.95.
  EXPECT_DOUBLE_EQ(game.find("aguja_reloj")->angle, -360.0 * 7199 / 7200);

  game.step();
  const auto end = start + 7200;
  const engine::Object* banner = game.find("level_failed");
  ASSERT_NE(banner, nullptr);
  EXPECT_FALSE(game.exists("level_completed"));
  EXPECT_EQ(banner->x, 1054);
  EXPECT_EQ(game.find("aguja_reloj")->angle, -360);
  EXPECT_EQ(game.find("init_level")->timer(0), engine::kIdle);
  EXPECT_EQ(game.plays_of("level_failed"), Steps{end});

  game.step(40);
  EXPECT_EQ(banner->x, 427);
  // Only the last stop of each track is compared, so earlier stops during the day do no harm. A
  // failed day silences the music 15 steps after its end, a completed one after 1.
  for (const char* music : {"bg", "bg2", "bg3", "bg4"}) {
    EXPECT_EQ(stops_of(game, music).back(), end + 15) << music;
  }
  EXPECT_EQ(game.g().nivel, 3);
  EXPECT_EQ(saved(game, "nivel"), kMissing);
  EXPECT_TRUE(posts(game).empty());
}

TEST(DayResult, ReachingTheGoalFlashesOnceAndTheDayEndsCompleted) {
  GameWorld game;
  const auto start = open_day(game, 5);
  game.step(100);
  // Five points short with five pending: the pending points are paid in five a step, so the goal
  // is met in exactly the next step and not by a score written directly.
  game.g().score = goal_of(game, 5) - 5;
  game.g().nuevos_puntos = 5;
  game.step();
  const auto met = game.world().steps();
  ASSERT_TRUE(game.exists("goal_reached"));
  EXPECT_EQ(game.g().goal_reached, 1);
  EXPECT_EQ(game.plays_of("goal_reached"), Steps{met});

  game.step(60);
  const engine::Object* flash = game.find("goal_reached");
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->alpha, 0);
  EXPECT_EQ(flash->xscale, 0.5);

  // 100 + 1 + 60 steps are gone since the clock started, so this plays the remaining 7039. Taking
  // the difference keeps the end right if the steps above change.
  game.step(static_cast<int>(start + 7200 - game.world().steps()));
  const auto end = game.world().steps();
  const engine::Object* banner = game.find("level_completed");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->x, 1234);
  EXPECT_FALSE(game.exists("level_failed"));
  EXPECT_EQ(game.plays_of("goal_reached"), Steps{met});

  game.step(45);
  EXPECT_EQ(banner->x, 427);
  EXPECT_EQ(game.plays_of("aplausos"), Steps{end + 1});
  for (const char* music : {"bg", "bg2", "bg3", "bg4"}) {
    EXPECT_EQ(stops_of(game, music).back(), end + 1) << music;
  }
}

TEST(DayResult, TheGoalMetInTheStepTheClockEndsComesTooLate) {
  GameWorld game;
  const auto start = open_day(game, 2);
  game.step(7199);
  // Score and clock now reach their marks in the same step, 7200, and the clock wins. The 100
  // steps below show that the flash does not come late either.
  game.g().score = goal_of(game, 2);
  game.step();
  ASSERT_EQ(game.world().steps(), start + 7200);
  EXPECT_TRUE(game.exists("level_failed"));
  EXPECT_FALSE(game.exists("level_completed"));

  game.step(100);
  EXPECT_FALSE(game.exists("goal_reached"));
  EXPECT_EQ(game.g().goal_reached, 0);
}

TEST(DayResult, PointsStillPendingAtTheEndDoNotCount) {
  GameWorld game;
  const auto start = open_day(game, 4);
  game.g().hscore = 500;
  game.g().score = goal_of(game, 4);
  game.step(static_cast<int>(start + 7199 - game.world().steps()));
  // Set just before the last step. In that step five of the 100 points still move into the score,
  // yet hscore grows by the goal alone: the total is settled without them. The other 95 follow in
  // 19 steps of five and are not added to it.
  game.g().nuevos_puntos = 100;
  game.step();

  ASSERT_TRUE(game.exists("level_completed"));
  EXPECT_EQ(game.g().hscore, 500 + goal_of(game, 4));
  EXPECT_EQ(saved(game, "hscore"), 500 + goal_of(game, 4));
  EXPECT_EQ(game.g().score, goal_of(game, 4) + 5);  // the drain goes on under the banner
  game.step(19);
  EXPECT_EQ(game.g().score, goal_of(game, 4) + 100);
}

TEST(DayResult, TheGoalStaysMetAfterSpendingBelowIt) {
  GameWorld game;
  const auto start = open_day(game, 6);
  game.g().hscore = 300;
  game.g().score = goal_of(game, 6);
  game.step(10);
  game.g().score = -40;  // a restock bought after the goal was met
  // The score stays negative until the end, and it is this score that counts: 300 - 40 = 260. Only
  // the right to complete the day was fixed when the goal was met.
  game.step(static_cast<int>(start + 7200 - game.world().steps()));

  EXPECT_TRUE(game.exists("level_completed"));
  EXPECT_EQ(game.g().hscore, 260);
  EXPECT_EQ(saved(game, "hscore"), 260);
  EXPECT_EQ(saved(game, "nivel"), 7);
}

// Completing each day posts the new total, and an achievement on the days that lead to a dish
// (and after the last day); the progress is saved at once.
TEST(DayResult, EveryCompletedDayPostsAndSaves) {
  struct Case {
    int day;
    const char* achievement;  // empty for none
  };
  const Case cases[] = {
      {1, "ach_recipe4"},
      {2, "ach_recipe5"},
      {3, ""},
      {4, ""},
      {5, "ach_recipe6"},
      {6, ""},
      {7, "ach_recipe7"},
      {8, ""},
      {9, "ach_recipe8"},
      {10, ""},
      {11, "ach_recipe9"},
      {12, ""},
      {13, "ach_recipe10"},
      {14, ""},
      {15, ""},
      {16, "ach_recipe11"},
      {17, ""},
      {18, "ach_recipe12"},
      {19, ""},
      {20, "ach_game_completed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    GameWorld game;
    open_day(game, c.day);
    game.g().hscore = 1000;
    // Drops what was logged while the day opened, so that posts() sees only what its end sends.
    game.clear_events();
    end_day_now(game, true);
    ASSERT_TRUE(game.exists("level_completed"));

    // After day 20 the full total is still posted, although hscore and nivel are then reset to 0
    // and 1 for a new game. The total must be posted before the reset, or the board would get 0.
    const double total = 1000 + goal_of(game, c.day);
    std::vector<Post> expected{{"score", "lb_total_score", total}};
    // An empty string's first character is the terminating NUL, which reads as false, so no
    // achievement is expected.
    if (*c.achievement) expected.push_back({"achievement", c.achievement, 100});
    EXPECT_EQ(posts(game), expected);

    const bool last = c.day == 20;
    EXPECT_EQ(game.g().nivel, last ? 1 : c.day + 1);
    EXPECT_EQ(game.g().hscore, last ? 0 : total);
    EXPECT_EQ(saved(game, "nivel"), last ? 1 : c.day + 1);
    EXPECT_EQ(saved(game, "hscore"), last ? 0 : total);
    EXPECT_EQ(testing_support::var(game.find("level_completed"), "game_over"), last ? 1 : 0);
  }
}

TEST(DayResult, WithoutServicesNothingIsPostedButProgressIsSaved) {
  // With services both days would post an achievement as well as the score, and day 20 also takes
  // the reset, so the two cover both ways of saving.
  for (int day : {1, 20}) {
    SCOPED_TRACE(day);
    GameWorld game(1, false);
    open_day(game, day);
    game.g().hscore = 50;
    end_day_now(game, true);
    ASSERT_TRUE(game.exists("level_completed"));
    EXPECT_TRUE(posts(game).empty());
    EXPECT_EQ(saved(game, "nivel"), day == 20 ? 1 : day + 1);
    EXPECT_EQ(saved(game, "hscore"), day == 20 ? 0 : 50 + goal_of(game, day));
  }
}

// A banner takes a tap only once it rests at x 427, and only one.
TEST(DayResult, ABannerTakesOneTapAndOnlyAtRest) {
  // slide is the number of steps the banner takes to come in, and also what its leave timer starts
  // from once tapped. The two kinds of banner use different timers for leaving.
  struct Case {
    bool won;
    const char* kind;
    int slide;
    int leave_timer;
  };
  for (const Case c : {Case{true, "level_completed", 45, 0}, Case{false, "level_failed", 40, 1}}) {
    SCOPED_TRACE(c.kind);
    GameWorld game;
    open_day(game, 9);
    const auto created = end_day_now(game, c.won);
    engine::Object* banner = game.find(c.kind);
    ASSERT_NE(banner, nullptr);

    // For the completed banner this is 43 steps, so the first tap is handled in step 44, one
    // before rest, and the second in step 45, at rest. The second starts the timer at 45. The
    // third must find it at 44: a tap that was taken again would set it back to 45.
    game.step(c.slide - 2);
    game.tap(427, 240);
    game.step();  // still entering
    EXPECT_NE(banner->x, 427);
    EXPECT_EQ(banner->timer(c.leave_timer), engine::kIdle);

    game.tap(427, 240);
    game.step();  // at rest
    ASSERT_EQ(game.world().steps(), created + c.slide);
    EXPECT_EQ(banner->timer(c.leave_timer), c.slide);

    game.tap(427, 240);
    game.step();  // leaving: the second tap changes nothing
    EXPECT_NE(banner->x, 427);
    EXPECT_EQ(banner->timer(c.leave_timer), c.slide - 1);
  }
}

// After the tap the banner leaves, the labels slide down and the curtain falls; 80 steps later
// the next scene starts.
TEST(DayResult, TheTappedBannerLeadsToTheNextScene) {
  struct Case {
    int day;
    bool won;
    const char* next;
    double nivel;
  };
  const Case cases[] = {
      {1, true, "room_new_recipe", 2},
      {3, true, "room_game", 4},
      {20, true, "room_completed", 1},
      {4, false, "room_game", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    GameWorld game;
    open_day(game, c.day);
    end_day_now(game, c.won);
    game.step(c.won ? 45 : 40);
    game.tap(427, 240);
    game.step();
    const auto tapped = game.world().steps();
    const int leave = c.won ? 45 : 40;

    engine::Object* label = game.find("label_goal");
    // The leave timer was started in the tapped step, so nothing else moves for leave - 1 steps.
    // In the next one the label begins its slide and the curtain appears together; 30 steps on,
    // the label has gone down from 458 to 528.
    game.step(leave - 1);
    EXPECT_FALSE(label->tweening(engine::TweenKind::Move));
    EXPECT_FALSE(game.exists("fade_in"));
    game.step();
    EXPECT_TRUE(label->tweening(engine::TweenKind::Move));
    EXPECT_EQ(label->y, 458);
    EXPECT_TRUE(game.exists("fade_in"));
    game.step(30);
    EXPECT_EQ(label->y, 528);

    game.clear_events();
    // With the 30 steps above this makes 80 since the curtain appeared, and the scene changes in
    // the last of them. For a won day that is 45 + 80 = 125 steps after the tap, for a lost one
    // 120.
    game.step(50);
    ASSERT_EQ(count_events(game, "scene", 0, ~0ull), 1);
    const auto& change = *std::find_if(game.events().begin(), game.events().end(),
                                       [](const engine::Event& e) { return e.type == "scene"; });
    EXPECT_EQ(change.step, tapped + leave + 80);
    EXPECT_EQ(testing_support::field_text(change, "to"), c.next);
    EXPECT_EQ(game.g().nivel, c.nivel);
  }
}

// While the day-completed banner is up, the day label still shows the day just played.
TEST(DayResult, TheDayLabelShowsTheDayJustPlayed) {
  struct Case {
    int day;
    bool won;
    const char* shown;
  };
  for (const Case c : {Case{5, true, "5"}, Case{20, true, "20"}, Case{7, false, "7"}}) {
    SCOPED_TRACE(c.day);
    GameWorld game;
    open_day(game, c.day);
    end_day_now(game, c.won);
    const engine::Object* label = game.find("label_day");
    // By now nivel has already moved on, to 6 after day 5 and to 1 after day 20, so a label that
    // followed it would show the wrong day.
    EXPECT_EQ(testing_support::text_at(game.world(), label->x + 51, label->y - 1), c.shown);
  }
}

TEST(DayResult, EitherBannerClosesAnOpenRestockPanelUncharged) {
  for (bool won : {true, false}) {
    SCOPED_TRACE(won);
    GameWorld game;
    open_day(game, 8);
    game.world().create("cartel_comprar", 427, 240);
    game.step(20);
    const double score = won ? goal_of(game, 8) : 0;
    // Both outcomes get one step before the clock is armed; when winning, that step is where the
    // goal is noted.
    game.g().score = score;
    game.step();
    game.world().arm("aguja_reloj", 1, 1);
    game.step();
    engine::Object* panel = game.find("cartel_comprar");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->timer(0), 15);
    game.step(14);
    // The panel fades by 1/15 a step while its timer counts down from 15, so after 14 steps 1/15
    // is left, give or take rounding, and the next step removes it.
    EXPECT_NEAR(panel->alpha, 1.0 / 15, 1e-12);
    game.step();
    EXPECT_FALSE(game.exists("cartel_comprar"));
    EXPECT_EQ(game.g().score, score);
  }
}

}  // namespace

namespace {

// How many times a picture is in the frame.
int drawn(engine::World& world, const char* sprite) {
  // Counts in the list of sprites the world would draw, not among its objects, because a hidden
  // button still exists as an object.
  const auto id = world.sprites().find(sprite);
  int n = 0;
  for (const auto& d : world.draw().sprites) n += d.sprite == id;
  return n;
}

// The floor's buttons show only while they answer: the pause button from the clock's start to the
// result, the sound switch but for the result, the menu button throughout.
TEST(DayResult, TheFloorsButtonsShowOnlyWhileTheyAnswer) {
  struct Case {
    const char* moment;
    int pause, sound, menu;
  };
  for (const Case c : {Case{"opening", 0, 1, 1}, Case{"running", 1, 1, 1}, Case{"won", 0, 0, 1},
                       Case{"lost", 0, 0, 1}}) {
    SCOPED_TRACE(c.moment);
    GameWorld game;
    const std::string moment = c.moment;
    // start_day stops short of the running clock, with the day's opening signs still up, while
    // open_day goes on until the clock starts.
    if (moment == "opening") {
      game.start_day(3);
      game.step(5);
      ASSERT_TRUE(game.exists("cartel_day") || game.exists("lets_go"));
    } else {
      open_day(game, 3);
    }
    if (moment == "won" || moment == "lost") end_day_now(game, moment == "won");
    EXPECT_EQ(drawn(game.world(), "btn_pausa"), c.pause);
    EXPECT_EQ(drawn(game.world(), "btn_musica"), c.sound);
    EXPECT_EQ(drawn(game.world(), "btn_menu"), c.menu);
    const double sound_before = game.g().musica;
    // The switch can be found and tapped even when it is not drawn, which is the point: musica may
    // change only in the moments when the switch is shown.
    game.tap(*game.find("btn_musica"));
    game.step();
    EXPECT_EQ(game.g().musica != sound_before, c.sound == 1) << "the switch's answer";
  }
}

}  // namespace
