/*
 * Runs the main menu in a GameWorld and checks its pop-ins, music, buttons, day selector, sound
 * switch and rating prompt. MenuTest boots or relaunches the game and steps it to a chosen moment
 * after the menu's start; a test then taps an object, steps once so that the tap is handled, and
 * reads objects, globals, recorded events or the saved file. Expected times are world steps,
 * written as kMenuStart plus the menu's own delay. Settings that must last are checked by reading
 * velorkan.ini or by launching again on the same data directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini_storage.hpp"
#include "support/game_world.hpp"

namespace {

using testing_support::GameWorld;
using Steps = std::vector<std::uint64_t>;

// World step, counted from a launch, at which the menu scene starts. A relaunch counts from zero
// again, so the same offset serves both.
constexpr int kMenuStart = 210;

// Gives an empty string both when the field is absent and when it holds something other than text,
// so callers cannot tell these from an empty text.
std::string text_of(const engine::Event& e, const std::string& name) {
  for (const auto& f : e.fields) {
    if (f.name == name && std::holds_alternative<std::string>(f.value)) {
      return std::get<std::string>(f.value);
    }
  }
  return {};
}

// Returns the first match, or null. An empty field name matches on the type alone. The pointer
// leads into the world's event list, so read it before stepping or clearing the events.
const engine::Event* find_event(const GameWorld& w, const std::string& type,
                                const std::string& field = {}, const std::string& value = {}) {
  for (const auto& e : w.events()) {
    if (e.type == type && (field.empty() || text_of(e, field) == value)) return &e;
  }
  return nullptr;
}

Steps stops_of(const GameWorld& w, const std::string& stem) {
  Steps out;
  for (const auto& e : w.events()) {
    if (e.type == "sound" && text_of(e, "stop") == stem) out.push_back(e.step);
  }
  return out;
}

// A key of the saved file as the next launch would read it; -1 when absent.
double saved(const GameWorld& w, const std::string& key) {
  platform::IniStorage file(w.data_dir(), nullptr);
  file.open("velorkan.ini");
  const double value = file.read("data", key, -1);
  file.close();
  return value;
}

// Writes straight to the file, behind the running game's back; callers relaunch afterwards so that
// the value is read at startup.
void save(const GameWorld& w, const std::string& key, double value) {
  platform::IniStorage file(w.data_dir(), nullptr);
  file.open("velorkan.ini");
  file.write("data", key, value);
  file.close();
}

// Shared by the plain tests and, through MenuRatingTest, by the parameterized ones. The world
// lives as long as one test, so launches within a test share their saved data.
class MenuTest : public ::testing::Test {
 protected:
  // Boots (or launches again) and runs until the menu has stood for `steps` steps.
  void launch_to_menu(int steps = 0, bool again = false) {
    if (again) {
      w.relaunch();
    } else {
      w.boot();
    }
    w.step(kMenuStart + steps);
  }
  // The kind must be present in the current room. The reference belongs to the current launch:
  // fetch it again after a relaunch.
  engine::Object& get(const std::string& kind) {
    engine::Object* o = w.find(kind);
    EXPECT_NE(o, nullptr) << kind;
    return *o;
  }
  GameWorld w;
};

TEST_F(MenuTest, PicturesPopInOneAfterAnotherWithAClingAndTheMusicFollows) {
  launch_to_menu();
  struct PopIn {
    const char* kind;
    int delay;
  };
  // Kept in order of delay, because the cling sounds are compared below as one ascending list.
  const std::vector<PopIn> schedule{{"titulo", 30},
                                    {"btn_exit", 45},
                                    {"btn_achievements", 60},
                                    {"btn_leaderboard", 75},
                                    {"btn_play", 90}};
  std::map<std::string, std::vector<double>> scale;  // by step from the menu's start
  // Entry 0 is taken before the loop, so index i is the scale i steps after the menu's start.
  for (const auto& p : schedule) scale[p.kind].push_back(get(p.kind).xscale);
  for (int i = 1; i <= 120; ++i) {
    w.step();
    for (const auto& p : schedule) scale[p.kind].push_back(get(p.kind).xscale);
  }
  Steps clings;
  for (const auto& p : schedule) {
    SCOPED_TRACE(p.kind);
    const auto& s = scale[p.kind];
    EXPECT_EQ(s[0], 0);
    // For the title, with delay 30, index 30 is still 0, index 31 has begun to grow and index 60
    // has reached full size. The play button ends last, at 90 + 30, which is why 120 steps are
    // recorded.
    EXPECT_EQ(s[static_cast<size_t>(p.delay)], 0);
    EXPECT_GT(s[static_cast<size_t>(p.delay) + 1], 0);
    EXPECT_EQ(s[static_cast<size_t>(p.delay) + 30], 1);
    clings.push_back(kMenuStart + p.delay);
  }
  EXPECT_EQ(w.plays_of("cling_money"), clings);
  EXPECT_EQ(w.plays_of("musica_menu"), Steps{kMenuStart + 120});
  const auto* music = find_event(w, "sound", "play", "musica_menu");
  ASSERT_NE(music, nullptr);
  // Read by position, so a change in the order of the event's fields breaks this line.
  EXPECT_EQ(std::get<bool>(music->fields[1].value), true);
  EXPECT_EQ(find_event(w, "prompt"), nullptr);
}

TEST_F(MenuTest, MenuStartEndsTheApplauseAndEveryDayMusic) {
  launch_to_menu();
  for (const char* stem : {"aplausos_largos_game_completed", "bg", "bg2", "bg3", "bg4"}) {
    // The braces build a list holding the single step 210. Exactly one stop per track is expected,
    // though this test never started any of them.
    EXPECT_EQ(stops_of(w, stem), Steps{kMenuStart}) << stem;
  }
}

// An object's own variables, as the dump shows them.
class Vars final : public engine::ValueWriter {
 public:
  // Takes a snapshot: values do not follow the object afterwards, so build a new one after
  // stepping.
  explicit Vars(const engine::Object& o) { o.write_vars(*this); }
  void number(std::string_view name, double value) override { values_[std::string(name)] = value; }
  void numbers(std::string_view, std::span<const double>) override {}
  void text(std::string_view, std::string_view) override {}
  // A name the object did not write throws, so a misspelt variable fails the test instead of
  // reading as 0.
  double operator[](const std::string& name) const { return values_.at(name); }

 private:
  std::map<std::string, double> values_;
};

TEST_F(MenuTest, TitleBreathesFromThePlayButtonsPopIn) {
  launch_to_menu(89);
  auto& title = get("titulo");
  EXPECT_EQ(Vars(title)["empezar"], 0);
  EXPECT_EQ(title.xscale, 1);
  EXPECT_EQ(title.yscale, 1);
  w.step();
  // First breath: the width jumps by a sixteenth, the height starts from its middle.
  EXPECT_EQ(Vars(title)["empezar"], 1);
  EXPECT_DOUBLE_EQ(Vars(title)["vel"], 0.0001);
  EXPECT_DOUBLE_EQ(title.xscale, 1 + 1.0 / 16);
  EXPECT_DOUBLE_EQ(title.yscale, 1);

  // It speeds up for 400 steps, then keeps its pace.
  w.step(400);
  const double top = Vars(title)["vel"];
  EXPECT_EQ(top, 0.04);  // reached and kept, without a rounding overshoot
  // Start values lie outside the possible range, so the first sample replaces both. At 0.04 a
  // step, 160 steps cover 6.4 radians, just over a full turn, so both extremes are met.
  double lowest = 2, highest = 0;
  for (int i = 0; i < 160; ++i) {
    w.step();
    lowest = std::min(lowest, title.yscale);
    highest = std::max(highest, title.yscale);
  }
  EXPECT_EQ(Vars(title)["vel"], top);
  EXPECT_EQ(Vars(title)["dir_alto"], Vars(title)["dir_ancho"]);
  EXPECT_NEAR(lowest, 0.9, 1e-3);
  EXPECT_NEAR(highest, 1.1, 1e-3);
}

// The saved sound setting for the seventh launch, and whether the menu music should then play.
struct RatingCase {
  double musica;
  bool menu_music;
};
// Printed and named by what they hold: gtest would print a struct's bytes, padding and all.
void PrintTo(const RatingCase& c, std::ostream* os) {
  *os << "musica " << c.musica;
}

class MenuRatingTest : public MenuTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(MenuRatingTest, SeventhLaunchAsksOnceAfterSavingTheCountAsEight) {
  // Each launch runs to menu step 130, past step 120 where the prompt would come, so its absence
  // counts.
  for (int launch = 1; launch <= 6; ++launch) {
    launch_to_menu(130, launch > 1);
    EXPECT_EQ(find_event(w, "prompt"), nullptr) << launch;
  }
  save(w, "musica", GetParam().musica);
  // Drops the earlier launches' events, so the searches below find only what the seventh launch
  // does.
  w.clear_events();
  // Stops one step short of the prompt: the count is still 7 here and becomes 8 in the step that
  // asks. Being stored as 8, it reads 9 at the next launch and the value 7 never comes back.
  launch_to_menu(119, true);
  EXPECT_EQ(w.g().veces_jugado, 7);
  EXPECT_EQ(find_event(w, "prompt"), nullptr);
  w.step();
  const auto* prompt = find_event(w, "prompt");
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->step, kMenuStart + 120u);
  EXPECT_EQ(text_of(*prompt, "message"), "Thanks for playing the game! Why not rate me?");
  EXPECT_EQ(text_of(*prompt, "accept"), "Okay!");
  EXPECT_EQ(text_of(*prompt, "decline"), "Not Today!");
  EXPECT_EQ(w.g().veces_jugado, 8);
  EXPECT_EQ(saved(w, "vc"), 8);
  // The music starts first, in the same step.
  const auto* music = find_event(w, "sound", "play", "musica_menu");
  EXPECT_EQ(music != nullptr, GetParam().menu_music);
  if (music) {
    // Both pointers lead into the same event list, so the lower address is the earlier event.
    EXPECT_LT(music, prompt);
  }

  // Neither a later visit nor a later launch asks again.
  w.clear_events();
  w.world().goto_scene("room_menu");
  // One step for the scene change itself, then 130 in the menu, again past the prompt's time.
  w.step(1 + 130);
  EXPECT_EQ(find_event(w, "prompt"), nullptr);
  launch_to_menu(130, true);
  EXPECT_EQ(w.g().veces_jugado, 9);
  EXPECT_EQ(find_event(w, "prompt"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(MenuSoundOnAndOff, MenuRatingTest,
                         ::testing::Values(RatingCase{1, true}, RatingCase{0, false}),
                         [](const auto& info) {
                           return std::string(info.param.musica != 0 ? "SoundOn" : "SoundOff");
                         });

TEST_F(MenuTest, PlayStopsTheMenuMusicSavesEulaClicksAndChangesBehindTheCurtain) {
  launch_to_menu(100);  // the play button has started to pop in, the music has not started
  w.tap(get("btn_play"));
  w.step();
  const std::uint64_t tap = w.world().steps();
  // The stop is recorded even though the music has not begun. With the tap handled at 311, the
  // music still starts at 330, and the room changes at 391.
  EXPECT_EQ(stops_of(w, "musica_menu"), Steps{tap});
  EXPECT_EQ(w.g().eula, 1);
  EXPECT_EQ(saved(w, "eula"), 1);
  EXPECT_TRUE(w.exists("fade_in"));
  w.step(79);
  // The menu runs on under the curtain: its music still starts at its time.
  EXPECT_EQ(w.plays_of("click"), Steps{tap + 1});
  EXPECT_EQ(w.plays_of("musica_menu"), Steps{kMenuStart + 120});
  EXPECT_EQ(w.world().scene_name(), "room_menu");
  w.step();
  EXPECT_EQ(w.world().scene_name(), "room_game");
  EXPECT_EQ(find_event(w, "scene", "to", "room_game")->step, tap + 80);
}

// At menu step 10 the play button is still at scale 0, since its pop-in begins after step 90.
TEST_F(MenuTest, ShrunkButtonTakesNoTap) {
  launch_to_menu(10);
  w.tap(get("btn_play"));
  w.step();
  EXPECT_FALSE(w.exists("fade_in"));
  EXPECT_TRUE(stops_of(w, "musica_menu").empty());
}

TEST_F(MenuTest, ExitArmsTheClickAndQuitsAtOnce) {
  launch_to_menu(80);
  w.tap(get("btn_exit"));
  w.step();
  EXPECT_TRUE(w.world().quit_requested());
  EXPECT_EQ(find_event(w, "quit")->step, w.world().steps());
  // The click is a timer on the play button, set to run out in the next step; this is why other
  // tests hear it one step after the tap.
  EXPECT_EQ(get("btn_play").timer(2), 1);
}

struct ServicesCase {
  const char* button;
  bool services;
  const char* call;  // empty when nothing should open
};
void PrintTo(const ServicesCase& c, std::ostream* os) {
  *os << c.button << (c.services ? " with services" : " without services");
}

// Builds its own world instead of using MenuTest, because the presence of services is chosen when
// the world is constructed.
class MenuServicesTest : public ::testing::TestWithParam<ServicesCase> {};

TEST_P(MenuServicesTest, ButtonClicksAndOpensItsScreenOnlyWhenServicesAreThere) {
  const auto& c = GetParam();
  GameWorld w(1, c.services);
  w.boot();
  // Both buttons have begun to grow by now: their delays are 60 and 75.
  w.step(kMenuStart + 80);
  w.clear_events();
  w.tap(*w.find(c.button));
  w.step();
  const std::uint64_t tap = w.world().steps();
  // The call comes in the tap's step but the click one step later, so a few more steps are needed
  // before counting sounds.
  w.step(3);
  EXPECT_EQ(w.plays_of("click"), Steps{tap + 1});
  const auto* call = find_event(w, "services");
  if (std::string(c.call).empty()) {
    EXPECT_EQ(call, nullptr);
  } else {
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(text_of(*call, "call"), c.call);
    EXPECT_EQ(call->step, tap);
  }
}

INSTANTIATE_TEST_SUITE_P(
    MenuAllCases, MenuServicesTest,
    ::testing::Values(ServicesCase{"btn_achievements", true, "show_achievements"},
                      ServicesCase{"btn_achievements", false, ""},
                      ServicesCase{"btn_leaderboard", true, "show_leaderboards"},
                      ServicesCase{"btn_leaderboard", false, ""}),
    [](const auto& info) {
      return std::string(info.param.button) + (info.param.services ? "_on" : "_off");
    });

// The leaderboard button overshoots its pop-in over the achievements button beside it; what
// takes the taps stays at rest size, so a tap where both pictures reach opens no screen behind
// another.
TEST_F(MenuTest, ATapOnBothServicesButtonsOpensOneScreenAtMost) {
  launch_to_menu();
  bool overlapped = false;
  for (int i = 0; i < 120; ++i) {
    const auto a = get("btn_achievements").bbox();
    const auto b = get("btn_leaderboard").bbox();
    const double left = std::max(a->left, b->left), right = std::min(a->right, b->right);
    const double top = std::max(a->top, b->top), bottom = std::min(a->bottom, b->bottom);
    // The width checks leave out buttons still at zero size. The rest asks whether the two boxes
    // share at least a point, and the tap goes to the middle of the shared area.
    if (a->right > a->left && b->right > b->left && left <= right && top <= bottom) {
      overlapped = true;
      w.clear_events();
      w.tap((left + right) / 2, (top + bottom) / 2);
      w.step();
      std::vector<std::string> calls;
      for (const auto& e : w.events()) {
        if (e.type == "services") calls.push_back(text_of(e, "call"));
      }
      EXPECT_LE(calls.size(), 1u) << "menu step " << i;
      EXPECT_EQ(w.world().overlay().has_value(), calls.size() == 1) << "menu step " << i;
      // Once a screen is open it covers the menu, so later taps would no longer test the buttons.
      if (w.world().overlay()) return;
    }
    w.step();
  }
  EXPECT_TRUE(overlapped) << "the pictures never overlapped: the test shows nothing";
}

TEST_F(MenuTest, DaySelectorStepsThroughTheDaysWithTheirGoals) {
  struct Case {
    double from, to, goal;
  };
  // The last case wraps from day 20 back to day 1. The level is set directly before each tap, so
  // the cases do not depend on one another.
  const std::vector<Case> cases{{1, 2, 1075}, {7, 8, 1350}, {19, 20, 2375}, {20, 1, 1000}};
  launch_to_menu(40);
  for (const auto& c : cases) {
    w.g().nivel = c.from;
    w.tap(get("cambiar_dia_desde_menu"));
    w.step();
    EXPECT_EQ(w.g().nivel, c.to) << c.from;
    EXPECT_EQ(w.g().lgoal, c.goal) << c.from;
  }
  // Minus one means the key is absent: choosing a day changes the running game but writes nothing
  // to the file.
  EXPECT_EQ(saved(w, "nivel"), -1);
  EXPECT_TRUE(w.plays_of("click").empty());
}

TEST_F(MenuTest, DayNumberShowsBelowTheSelectorExceptWhileACurtainStands) {
  launch_to_menu(29);
  EXPECT_TRUE(w.world().draw().texts.empty());  // the opening curtain is still up
  w.step();
  w.g().nivel = 7;
  auto texts = w.world().draw().texts;
  ASSERT_EQ(texts.size(), 1u);
  const auto& selector = get("cambiar_dia_desde_menu");
  EXPECT_EQ(texts[0].x, selector.x - 10);
  EXPECT_EQ(texts[0].y, selector.y + 50);
  EXPECT_EQ(texts[0].color, 0xFFFFFFu);
  EXPECT_EQ(texts[0].alpha, 1);
  // Glyph frames start at the space character, so the digit 7 is frame 55 - 32 = 23. A one-digit
  // day gives a single draw.
  EXPECT_EQ(texts[0].frame, '7' - ' ');
}

TEST_F(MenuTest, DayChosenWhileTheCurtainClosesIsTheDayPlayed) {
  launch_to_menu(130);
  w.g().nivel = 4;
  w.tap(get("btn_play"));
  w.step(10);
  w.tap(get("cambiar_dia_desde_menu"));
  w.step();
  EXPECT_TRUE(w.world().draw().texts.empty());
  EXPECT_EQ(w.g().nivel, 5);
  // The tap on Play was handled in the first of 10 + 1 + 70 = 81 steps, so the last one is exactly
  // 80 later, when the room changes.
  w.step(70);
  EXPECT_EQ(w.world().scene_name(), "room_game");
  EXPECT_EQ(w.g().nivel, 5);
}

TEST_F(MenuTest, SoundSwitchTurnsSoundOffForGoodAndBackOn) {
  launch_to_menu(5);
  auto* sw = &get("btn_musica");
  EXPECT_EQ(sw->frame, 0);
  w.tap(*sw);
  w.step();
  EXPECT_EQ(w.g().musica, 0);
  EXPECT_EQ(sw->frame, 1);
  EXPECT_EQ(saved(w, "musica"), 0);

  // Silent from the next launch on, yet everything pops in on time.
  w.clear_events();
  launch_to_menu(130, true);
  EXPECT_EQ(w.g().musica, 0);
  sw = &get("btn_musica");
  EXPECT_EQ(sw->frame, 1);
  for (const char* stem : {"cling_money", "musica_menu", "click"}) {
    EXPECT_TRUE(w.plays_of(stem).empty()) << stem;
  }
  for (const char* kind : {"titulo", "btn_exit", "btn_achievements", "btn_leaderboard"}) {
    // The title is already breathing, so its scale need not be exactly 1; only having appeared is
    // asked.
    EXPECT_NE(get(kind).xscale, 0) << kind;
  }
  EXPECT_EQ(get("btn_play").xscale, 1);

  w.tap(*sw);
  w.step();
  EXPECT_EQ(w.g().musica, 1);
  EXPECT_EQ(sw->frame, 0);
  EXPECT_EQ(saved(w, "musica"), 1);
}

// The menu has no sound board: its switch must silence and bring back the menu music itself.
TEST_F(MenuTest, SoundSwitchStopsTheMenuMusicAtOnceAndBringsItBackOnceItsTimeHasCome) {
  launch_to_menu(130);
  ASSERT_TRUE(w.world().sound_playing("musica_menu"));
  auto* sw = &get("btn_musica");
  w.tap(*sw);
  w.step();
  EXPECT_EQ(stops_of(w, "musica_menu"), (Steps{w.world().steps()}));
  EXPECT_FALSE(w.world().sound_playing("musica_menu"));
  // A copy taken while the sound is off, so the next tap must add exactly one play to it.
  const auto first = w.plays_of("musica_menu");
  w.tap(*sw);
  w.step();
  ASSERT_EQ(w.plays_of("musica_menu").size(), first.size() + 1);
  EXPECT_EQ(w.plays_of("musica_menu").back(), w.world().steps());
  EXPECT_TRUE(w.world().sound_playing("musica_menu"));

  // A muted launch: switched on before the music's time, the music waits for its time;
  // switched on after it, the music starts at once, looped.
  for (const int at : {60, 300}) {
    SCOPED_TRACE(at);
    // Needed in both rounds, because the tap in the first one turns the sound on again.
    save(w, "musica", 0);
    w.clear_events();
    launch_to_menu(at, true);
    sw = &get("btn_musica");
    // Read before the tap. At menu step 60 the timer has 60 steps left, which makes the music due
    // at 270 + 60 = 330. At 300 it has run out, and the step that handles the tap is expected
    // instead.
    const int left = get("btn_play").timer(1);
    const auto due = w.world().steps() + static_cast<std::uint64_t>(left);
    w.tap(*sw);
    w.step();
    const auto tapped = w.world().steps();
    // Long enough to pass the due step in the first round, and to show in both that the music
    // starts only once.
    w.step(200);
    EXPECT_EQ(w.plays_of("musica_menu"), (Steps{left > 0 ? due : tapped}));
    EXPECT_TRUE(w.world().sound_playing("musica_menu"));
  }
}

TEST_F(MenuTest, SoundSwitchTwitchesWhileOnAndRestsSmallWhileOff) {
  launch_to_menu(5);
  auto& sw = get("btn_musica");
  bool twitched = false;
  for (int i = 0; i < 60; ++i) {
    const double before = sw.xscale;
    w.step();
    // Only steps that change the width are checked, so the scale before the first twitch is left
    // open.
    if (sw.xscale != before) {
      twitched = true;
      EXPECT_GE(sw.xscale, 0.74);
      EXPECT_LT(sw.xscale, 0.78);
      EXPECT_GE(sw.yscale, 0.74);
      EXPECT_LT(sw.yscale, 0.78);
    }
  }
  EXPECT_TRUE(twitched);
  w.tap(sw);
  // One step handles the tap and the other 11 let a wait already under way run out.
  w.step(12);  // the longest wait is 11 steps
  for (int i = 0; i < 30; ++i) {
    w.step();
    EXPECT_EQ(sw.xscale, 0.74);
    EXPECT_EQ(sw.yscale, 0.74);
  }
}

}  // namespace
