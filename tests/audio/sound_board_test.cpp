/*
 * Arms the sound board's timers and checks what it did through the world's event list, where
 * plays, stops and firework effects are entries with named fields. The fixture's tests mostly open
 * a day first, which freezes everything but the board and clears the events, so that what follows
 * comes from the cue a test arms. Expected steps are counted from the world's step number read
 * just before arming or just after a touch. Tests that need the whole floor or several days build
 * their own world, and one uses a bare world with a known seed to replay the board's random draws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/sound_board.hpp"
#include "audio/sounds.hpp"
#include "core/globals.hpp"
#include "engine/random.hpp"
#include "restaurant/floor_day.hpp"
#include "support/game_world.hpp"
#include "support/test_world.hpp"

namespace {

using testing_support::GameWorld;
using Steps = std::vector<std::uint64_t>;

// Gives an empty string when the field is missing or is not text. sounds() relies on this to tell
// a stop from a play.
std::string text_of(const engine::Event& e, const std::string& name) {
  for (const auto& f : e.fields) {
    if (f.name == name && std::holds_alternative<std::string>(f.value)) {
      return std::get<std::string>(f.value);
    }
  }
  return {};
}

// A missing field gives -1, which lies outside the ranges checked below. A field of that name
// holding anything but a double makes std::get throw.
double number_of(const engine::Event& e, const std::string& name) {
  for (const auto& f : e.fields) {
    if (f.name == name) return std::get<double>(f.value);
  }
  return -1;
}

// The defaulted comparison lets whole lists be compared at once, so order, step and repeats all
// count.
struct Sound {
  std::uint64_t step;
  std::string what;  // "play bg" or "stop bg"
  bool operator==(const Sound&) const = default;
};

// Keeps the order of the events. A sound event without a "play" text is taken as a stop, so {12,
// "stop bg"} comes from an event at step 12 whose only sound name is under "stop".
std::vector<Sound> sounds(const std::vector<engine::Event>& events) {
  std::vector<Sound> out;
  for (const auto& e : events) {
    if (e.type != "sound") continue;
    const std::string play = text_of(e, "play");
    out.push_back({e.step, play.empty() ? "stop " + text_of(e, "stop") : "play " + play});
  }
  return out;
}

// The pointers lead into the list passed in, so use them before that list is cleared or the world
// steps on.
std::vector<const engine::Event*> fireworks(const std::vector<engine::Event>& events) {
  std::vector<const engine::Event*> out;
  for (const auto& e : events) {
    if (e.type == "effect" && text_of(e, "effect") == "firework") out.push_back(&e);
  }
  return out;
}

// The floor on a day with everything but the sound board held still, as the pause does, so that
// only the cues a test asks for sound.
class SoundBoardTest : public ::testing::Test {
 protected:
  void open_day(int day) {
    w.start_day(day);
    // The day's music starts at step 1, so two steps put its play event behind us before the
    // events are cleared. The freeze stops the board too, which is why it is woken again by name.
    w.step(2);
    w.world().deactivate_all();
    w.world().activate("sound");
    w.clear_events();
  }
  std::uint64_t now() { return w.world().steps(); }
  void arm(audio::BoardCue cue, int steps) { audio::ask_board(w.world(), cue, steps); }
  // The board's timers by number, as the dump shows them.
  void arm_timer(int timer, int steps) { w.world().arm("sound", timer, steps); }
  GameWorld w;
};

TEST_F(SoundBoardTest, EachVoiceCueReadsTheSwitchWhenItsTimerRunsOut) {
  struct Cue {
    int timer;
    const char* stem;
  };
  const std::vector<Cue> cues{{0, "abrir_tienda"}, {1, "hey"},    {2, "hello"},
                              {6, "thankyou"},     {8, "sorry"},  {9, "bye_chica"},
                              {10, "bye_chico"},   {4, "maquina"}};
  open_day(1);
  for (const auto& c : cues) {
    SCOPED_TRACE(c.stem);
    w.clear_events();
    // Armed while on, switched off before it runs out: silent, and not kept for later.
    w.g().musica = 1;
    arm_timer(c.timer, 30);
    // 10 and 20 steps make up the 30 of the timer, so it runs out on the last step of the second
    // call, with the switch already changed. The five steps after switching back on would show a
    // cue that had been kept.
    w.step(10);
    w.g().musica = 0;
    w.step(20);
    w.g().musica = 1;
    w.step(5);
    EXPECT_TRUE(w.plays_of(c.stem).empty());
    // Armed while off, switched on in time: it plays when it runs out.
    w.g().musica = 0;
    const std::uint64_t armed = now();
    arm_timer(c.timer, 30);
    w.step(10);
    w.g().musica = 1;
    w.step(20);
    EXPECT_EQ(w.plays_of(c.stem), Steps{armed + 30});
    w.step(200);  // let it finish
  }
}

TEST_F(SoundBoardTest, RearmingRestartsTheCountAndFiresOnce) {
  open_day(1);
  const std::uint64_t first = now();
  arm(audio::BoardCue::kSorry, 30);
  w.step(10);
  arm(audio::BoardCue::kSorry, 30);
  w.step(40);
  // Rearmed at step 10 with 30 to go, the timer runs out at 40 and not at 30. The run lasts 50
  // steps in all, so a leftover firing from the first arming would show up.
  EXPECT_EQ(w.plays_of("sorry"), Steps{first + 40});
}

TEST_F(SoundBoardTest, TimerSevenPlaysNothing) {
  open_day(1);
  arm_timer(7, 1);
  w.step(3);
  EXPECT_TRUE(sounds(w.events()).empty());
}

TEST_F(SoundBoardTest, DayMusicFollowsTheCycleOfFourAndStartsTheStepAfterTheFloor) {
  struct Case {
    int day;
    const char* music;
  };
  // The track follows from (day - 1) % 4: day 18 gives 17 % 4 = 1, the second track, and day 20
  // gives 3, the fourth.
  const std::vector<Case> cases{{1, "bg"},   {2, "bg2"},  {3, "bg3"}, {4, "bg4"},
                                {5, "bg"},   {9, "bg"},   {13, "bg"}, {17, "bg"},
                                {18, "bg2"}, {19, "bg3"}, {20, "bg4"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    GameWorld day;
    day.start_day(c.day);
    day.step(3);
    std::vector<Sound> plays;
    for (const auto& s : sounds(day.events())) {
      if (s.what.rfind("play bg", 0) == 0) plays.push_back(s);
    }
    // Comparing the whole list also rules out a second start or another track within these three
    // steps.
    EXPECT_EQ(plays, (std::vector<Sound>{{1, std::string("play ") + c.music}}));
    const auto* music = &day.events()[0];
    for (const auto& e : day.events()) {
      if (text_of(e, "play") == c.music) music = &e;
    }
    // Reads the event's second field by position, so this depends on the order in which the play
    // event lists its fields.
    EXPECT_EQ(std::get<bool>(music->fields[1].value), true);
  }
}

TEST_F(SoundBoardTest, StopTimerEndsMusicAndHumEvenWithSoundOff) {
  open_day(2);
  w.g().musica = 0;
  arm(audio::BoardCue::kStopMusic, 1);
  w.step();
  const std::uint64_t t = now();
  // The stop goes out for all four tracks and the hum, not just for the one this day plays, and
  // the order is part of the check.
  EXPECT_EQ(
      sounds(w.events()),
      (std::vector<Sound>{
          {t, "stop bg"}, {t, "stop bg2"}, {t, "stop bg3"}, {t, "stop bg4"}, {t, "stop maquina"}}));
}

TEST_F(SoundBoardTest, HumPlaysOnlyWhileTheMachineIsQuiet) {
  open_day(1);
  const std::uint64_t start = now();
  const int hum = w.world().sound_length("maquina");
  // The cues go on for about four steps past the end of the first hum. A hum longer than that
  // cannot end twice in the loop, so exactly two plays are expected.
  ASSERT_GT(hum, 4);
  // Asks for the hum every other step. With a length of 10 the cues run out at offsets 1, 3, 5 and
  // so on up to 13; the first plays, those up to 9 fall silent, and the second play must come
  // between 11 and 13.
  for (int i = 0; i < hum + 4; i += 2) {
    arm(audio::BoardCue::kMachineHum, 1);
    w.step(2);
  }
  // The first hum, and the next one within two steps of its end.
  const Steps plays = w.plays_of("maquina");
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0], start + 1);
  EXPECT_GE(plays[1], start + 1 + hum);
  EXPECT_LE(plays[1], start + 1 + hum + 2);
}

TEST_F(SoundBoardTest, SoundSwitchOnTheFloorStopsAndRestartsTheDayMusic) {
  w.start_day(6);
  w.step(20);
  w.world().deactivate_all();
  w.world().activate("sound");
  // The button has to be woken as well, or the freeze would keep it from taking the touch.
  w.world().activate("btn_musica");
  w.clear_events();
  w.tap(*w.find("btn_musica"));
  // This step handles the touch, and the board's timer runs out in the next one; hence the "+ 1"
  // on the expected steps.
  w.step();
  const std::uint64_t off = now();
  w.step(10);
  w.tap(*w.find("btn_musica"));
  w.step();
  const std::uint64_t on = now();
  w.step(3);
  EXPECT_EQ(sounds(w.events()), (std::vector<Sound>{{off + 1, "stop bg"},
                                                    {off + 1, "stop bg2"},
                                                    {off + 1, "stop bg3"},
                                                    {off + 1, "stop bg4"},
                                                    {off + 1, "stop maquina"},
                                                    {on + 1, "play bg2"}}));
}

// Two touches within one step: the board must end where the second one asked, whatever order
// its timers run in.
TEST(SoundBoardRequests, TwoTouchesInOneStepLeaveTheMusicTheLastOneAskedFor) {
  struct Case {
    const char* name;
    double musica_before;
    const char* first;
    bool playing_after;
  };
  for (const Case c : {Case{"pause, then resume", 1, "btn_pausa", true},
                       Case{"sound off, then on", 1, "btn_musica", true},
                       Case{"sound on, then off", 0, "btn_musica", false}}) {
    SCOPED_TRACE(c.name);
    GameWorld day;
    testing_support::open_floor_without_spawner(day, 3);
    day.g().musica = c.musica_before;
    // Where the sound starts switched on, the music must really be playing before the touches, or
    // a board that ignored both of them could not be told from one that stopped and restarted it.
    if (c.musica_before == 1) {
      audio::ask_board(day.world(), audio::BoardCue::kDayMusic);
      day.step(5);
      ASSERT_TRUE(day.world().sound_playing("bg3"));
    }
    engine::Object* first = day.find(c.first);
    const bool pause = std::string(c.first) == "btn_pausa";
    // No step is taken between the two touches, so both wait for the same one.
    day.tap(*first);
    if (pause) {
      day.tap(427, 240);  // the pause card, there by the time this touch is handled
    } else {
      day.tap(*first);
    }
    day.step(3);
    EXPECT_FALSE(day.exists("cartel_pausa"));
    EXPECT_EQ(day.world().sound_playing("bg3"), c.playing_after);
    // Looks again much later, so that a start or stop still waiting on a timer cannot overturn the
    // result unseen.
    day.step(120);
    EXPECT_EQ(day.world().sound_playing("bg3"), c.playing_after);
  }
}

TEST_F(SoundBoardTest, LandingCoinsShareOneClingAndItsSparksUnlessSoundIsOff) {
  struct Case {
    double musica;
    int full_effects;  // of the first six coins
    int clings;
  };
  // With sound on, the first coin's cling is still playing when the other five land, so only one
  // gets the full effect: 6 bursts. With sound off nothing is ever playing, so each of the six
  // does: 36 bursts and no cling.
  for (const Case c : {Case{1, 1, 1}, Case{0, 6, 0}}) {
    SCOPED_TRACE(c.musica);
    GameWorld day;
    day.start_day(1);
    day.step(2);
    day.world().deactivate_all();
    day.world().activate("sound");
    day.g().musica = c.musica;
    day.clear_events();
    const int cling = day.world().sound_length("cling_money");
    // The sixth coin is asked for 5 * 4 = 20 steps after the first, so the clip must last longer
    // than that to cover them all.
    ASSERT_GT(cling, 20);
    for (int coin = 0; coin < 6; ++coin) {
      audio::ask_board(day.world(), audio::BoardCue::kCoinLanding);
      day.step(4);
    }
    EXPECT_EQ(fireworks(day.events()).size(), 6u * static_cast<size_t>(c.full_effects));
    EXPECT_EQ(day.plays_of("cling_money").size(), static_cast<size_t>(c.clings));
    for (const auto* e : fireworks(day.events())) {
      EXPECT_EQ(text_of(*e, "color"), "0xFFFF00");
      EXPECT_GE(number_of(*e, "x"), 488);
      EXPECT_LE(number_of(*e, "x"), 588);
      EXPECT_GE(number_of(*e, "y"), 390);
      EXPECT_LE(number_of(*e, "y"), 490);
    }
    // A coin landing once the cling has ended has the whole effect again.
    day.clear_events();
    day.step(cling);
    audio::ask_board(day.world(), audio::BoardCue::kCoinLanding);
    day.step();
    EXPECT_EQ(fireworks(day.events()).size(), 6u);
    EXPECT_EQ(day.plays_of("cling_money").size(), static_cast<size_t>(c.clings));
  }
}

// A stand-in for the score label, which only needs to take the pulse.
struct Label final : engine::Object {};

TEST(SoundBoardBareTest, LandingDrawsEachBurstsPlaceThenSizeAndPulsesEveryScoreLabel) {
  testing_support::BareWorld bare;
  // The bare world knows only the kinds added here, and both must be registered before make() and
  // create().
  bare.kinds.add<audio::SoundBoard>("sound", "", 0);
  bare.kinds.add<Label>("label_score", "", 5);
  bare.make(audio::sound_lengths_in_steps());
  bare.world->set_record(std::make_unique<core::Globals>());
  auto& g = core::globals(*bare.world);
  g.musica = 1;
  g.nivel = 1;
  // Two labels, because the pulse must reach every one and not just the first found.
  std::vector<engine::Object*> labels{bare.world->create("label_score", 0, 0),
                                      bare.world->create("label_score", 0, 0)};
  engine::Object* board = bare.world->create("sound", 0, 0);
  bare.steps(1);
  // Throws away whatever came from creating the objects, so that the next batch holds the landing
  // alone.
  bare.world->take_events();
  board->arm(static_cast<int>(audio::BoardCue::kCoinLanding), 1);
  bare.steps(1);
  const auto events = bare.world->take_events();

  engine::Random chance(7);  // the bare world's seed; nothing else has drawn yet
  const auto bursts = fireworks(events);
  ASSERT_EQ(bursts.size(), 6u);
  const char* sizes[] = {"small", "medium", "large"};
  for (const auto* b : bursts) {
    // Replays the board's draws in its own order: across, down, then size, burst by burst. One
    // draw more, or two swapped, would put every later value out. Separate statements keep x ahead
    // of y, which arguments of a single call would not guarantee.
    const int x = 538 + chance.irandom(-50, 50);
    const int y = 460 + chance.irandom(-70, 30);
    EXPECT_EQ(number_of(*b, "x"), x);
    EXPECT_EQ(number_of(*b, "y"), y);
    EXPECT_EQ(text_of(*b, "size"), sizes[chance.irandom(0, 2)]);
  }

  // Up to 1.2 over 40 steps, then back to 1 over the next 40.
  for (const auto& [steps, scale] :
       std::vector<std::pair<int, double>>{{0, 1}, {40, 1.2}, {80, 1}}) {
    // The steps add up: none, then 40, then 40 more, which makes the 80 of the last row.
    bare.steps(steps == 0 ? 0 : 40);
    for (const auto* l : labels) {
      EXPECT_DOUBLE_EQ(l->xscale, scale) << steps;
      EXPECT_DOUBLE_EQ(l->yscale, scale) << steps;
    }
  }
  // One step past the end, the pulse must be gone and not merely resting at scale 1.
  bare.steps(1);
  EXPECT_FALSE(labels[0]->tweening(engine::TweenKind::Scale));
}

}  // namespace
