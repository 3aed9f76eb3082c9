// The menu's replays button, the list of kept days and the watching bar are the front end's: they
// take their taps before the game, which goes on exactly as if they were not there.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "app/dump.hpp"
#include "app/watch/replay_room.hpp"
#include "core/scene_flow.hpp"
#include "replay/script_line.hpp"
#include "replay/showing.hpp"
#include "restaurant/floor_day.hpp"
#include "restaurant/layout.hpp"
#include "support/game_world.hpp"
#include "support/text_files.hpp"

namespace {

using app::watch::KeptList;
using app::watch::ReplayRoom;
using testing_support::GameWorld;

constexpr int kToTheMenu = 700;
constexpr double kButtonX = ReplayRoom::kButtonX, kButtonY = ReplayRoom::kButtonY;

std::string dump_of(engine::World& world) {
  return app::dump_state(world, world.take_events(), world.events_dropped());
}

// Plays the recorded day 20 (won on seed 20) through the game, which keeps it on its shelf.
void play_day_20(GameWorld& game) {
  game.start_day(20);
  std::ifstream script(std::string(TRAYRUSH_FIXTURES) + "/day20.script");
  for (std::string line; std::getline(script, line);) {
    const auto parsed = replay::parse_script_line(line);
    const auto* command = std::get_if<replay::Command>(&parsed);
    if (!command) continue;
    if (command->type == replay::Command::Type::Step) game.step(static_cast<int>(command->steps));
    if (command->type == replay::Command::Type::Tap) game.tap(command->x, command->y);
  }
}

// A game on the menu with one kept day, won, on its shelf.
class RoomOverTheMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    game = std::make_unique<GameWorld>(20);
    play_day_20(*game);
    game->relaunch();
    game->step(kToTheMenu);
    ASSERT_EQ(game->world().scene_index(), core::kRoomMenu);
    ASSERT_TRUE(game->session().shelf());
    room.emplace(game->world(), &*game->session().shelf(), ReplayRoom::Platform{});
  }
  std::unique_ptr<GameWorld> game;
  std::optional<ReplayRoom> room;
};

TEST(ReplayRoom, TheMenuGoesOnAsIfItsButtonAndListWereNotThere) {
  GameWorld tapped(3), untouched(3);
  tapped.boot();
  untouched.boot();
  tapped.step(kToTheMenu);
  untouched.step(kToTheMenu);
  ReplayRoom room(tapped.world(), &*tapped.session().shelf(), {});
  ASSERT_TRUE(room.button_shown());
  room.tap(kButtonX, kButtonY);
  ASSERT_TRUE(room.list());
  // Taps on the list (an empty one: a row's place, the board) and the back key close it again.
  room.tap(427, 160);
  room.tap(427, 300);
  for (int i = 0; i < 40; ++i) room.step();
  room.back();
  EXPECT_FALSE(room.list());
  room.tap(kButtonX, kButtonY);
  room.tap(60, 60);  // the list's own close button
  EXPECT_FALSE(room.list());
  for (int i = 0; i < 40; ++i) room.step();
  untouched.step(80);
  EXPECT_EQ(dump_of(tapped.world()), dump_of(untouched.world()));
}

TEST(ReplayRoom, AwayFromTheMenuATapInTheButtonsPlaceIsTheGames) {
  GameWorld game(3);
  game.start_day(5);
  game.step(300);
  ReplayRoom room(game.world(), &*game.session().shelf(), {});
  EXPECT_FALSE(room.button_shown());
  // The floor's own pause stands there: the tap pauses the day.
  room.tap(kButtonX - 36, kButtonY - 32);
  game.step();
  EXPECT_EQ(game.g().isPaused, 1);
  EXPECT_EQ(game.world().scene_index(), core::kRoomGame);
}

TEST_F(RoomOverTheMenu, ARowPlaysItsDayWhileTheMenuWaitsAndBackGoesToTheListThenTheMenu) {
  room->tap(kButtonX, kButtonY);
  ASSERT_TRUE(room->list());
  ASSERT_EQ(room->list()->days().size(), 1u);
  EXPECT_EQ(room->list()->days()[0].day, 20);
  EXPECT_TRUE(room->list()->days()[0].completed);
  const auto menu_steps = game->world().steps();
  room->tap(427, 160);  // the first row
  ASSERT_TRUE(room->watching());
  EXPECT_NE(&room->world(), &game->world());
  EXPECT_EQ(room->world().scene_index(), core::kRoomGame);
  EXPECT_EQ(core::globals(room->world()).nivel, 20);
  for (int i = 0; i < 300; ++i) room->step();
  EXPECT_EQ(room->world().steps(), 300u);
  EXPECT_EQ(game->world().steps(), menu_steps);
  // The watcher's taps reach the bar or nothing: the telephone does not open the restock panel.
  room->tap(restaurant::kTelephoneX, restaurant::kTelephoneY);
  for (int i = 0; i < 30; ++i) room->step();
  EXPECT_EQ(room->world().scene_index(), core::kRoomGame);
  EXPECT_FALSE(room->world().exists("cartel_comprar"));
  room->back();
  EXPECT_FALSE(room->watching());
  EXPECT_TRUE(room->list());
  room->back();
  EXPECT_FALSE(room->list());
  EXPECT_EQ(&room->world(), &game->world());
  room->step();
  EXPECT_EQ(game->world().steps(), menu_steps + 1);
  EXPECT_FALSE(room->quit_requested());
}

// The watched player's buttons would not answer the watcher: the day shows without them, the bar
// there or not, and the game's own floor keeps them.
TEST_F(RoomOverTheMenu, AWatchedDayShowsWithoutThePlayersFloorButtons) {
  room->tap(kButtonX, kButtonY);
  room->tap(427, 160);
  auto* watching = room->watching();
  ASSERT_TRUE(watching);
  for (int i = 0; i < 300; ++i) room->step();
  const auto drawn = [](engine::World& world, const engine::DrawList& list, const char* sprite) {
    const auto id = world.sprites().find(sprite);
    return std::count_if(list.sprites.begin(), list.sprites.end(),
                         [id](const engine::SpriteDraw& d) { return d.sprite == id; });
  };
  const char* const buttons[] = {"btn_menu", "btn_musica", "btn_pausa"};
  for (const bool bar : {true, false}) {
    if (!bar) room->advance_watching(app::watch::Watching::kBarShownFrames);
    const auto list = room->draw();
    for (const char* b : buttons) EXPECT_EQ(drawn(room->world(), list, b), 0) << b;
  }
  room->back();
  room->back();
  GameWorld floor(3);
  testing_support::open_day(floor, 3);
  for (const char* b : buttons) {
    EXPECT_EQ(drawn(floor.world(), floor.world().draw(), b), 1) << "on the floor: " << b;
  }
}

// A kept file that went bad after the list was opened (another copy of the game pruned it, a
// disk error): the list stays, and nothing else happens.
TEST_F(RoomOverTheMenu, ARowWhoseFileIsGoneLeavesTheListAsItWas) {
  room->tap(kButtonX, kButtonY);
  ASSERT_TRUE(room->list());
  const auto file = room->list()->days()[0].file;
  testing_support::write_file(file, "trayrush-replay 1\ngarbage\n");
  room->tap(427, 160);
  EXPECT_FALSE(room->watching());
  ASSERT_TRUE(room->list());
  EXPECT_NE(room->list()->note().find("cannot be shown"), std::string::npos);
  std::filesystem::remove(file);
  room->tap(427, 160);
  EXPECT_FALSE(room->watching());
  ASSERT_TRUE(room->list());
  EXPECT_EQ(room->list()->note(), "This day's file cannot be read");
}

TEST_F(RoomOverTheMenu, TheBarPausesAndRunsTheDayAtOneTwoOrFourStepsAFrame) {
  room->tap(kButtonX, kButtonY);
  room->tap(427, 160);
  auto* watching = room->watching();
  ASSERT_TRUE(watching);
  const auto at = [&] { return room->world().steps(); };
  const struct {
    double x;  // the bar's button
    std::uint64_t steps_for_ten_frames;
  } cases[] = {{236, 10}, {316, 20}, {396, 40}, {148, 0}, {148, 40}, {236, 10}};
  for (const auto& c : cases) {
    room->tap(c.x, 40);
    const auto before = at();
    room->advance_watching(10);
    EXPECT_EQ(at() - before, c.steps_for_ten_frames) << "after a tap at x " << c.x;
  }
  // The watcher away: the day waits until the bar lets it go on.
  watching->hold();
  const auto before = at();
  room->advance_watching(10);
  EXPECT_EQ(at(), before);
}

TEST_F(RoomOverTheMenu, TheBarGoesAfterAWhileWithoutATapAndTheNextTapOnlyBringsItBack) {
  room->tap(kButtonX, kButtonY);
  room->tap(427, 160);
  auto* watching = room->watching();
  ASSERT_TRUE(watching);
  const auto bar_drawn = [&] {
    const auto list = room->draw();
    return std::any_of(list.top.begin(), list.top.end(), [&](const engine::SpriteDraw& d) {
      return d.sprite == watching->pictures().strip;
    });
  };
  EXPECT_TRUE(bar_drawn());
  room->advance_watching(app::watch::Watching::kBarShownFrames - 1);
  EXPECT_TRUE(bar_drawn());
  room->advance_watching(1);
  EXPECT_FALSE(bar_drawn());
  // The pause button's place: the first tap shows the bar, the second pauses.
  room->tap(148, 40);
  EXPECT_TRUE(bar_drawn());
  EXPECT_FALSE(watching->paused());
  room->tap(148, 40);
  EXPECT_TRUE(watching->paused());
  // Paused, the bar stays.
  room->advance_watching(app::watch::Watching::kBarShownFrames * 2);
  EXPECT_TRUE(bar_drawn());
}

// The bar is the watcher's: whatever is tapped on it, the day under it is the replay's own.
TEST_F(RoomOverTheMenu, TheBarsTapsLeaveTheWatchedDayAsTheReplayPlaysIt) {
  room->tap(kButtonX, kButtonY);
  const auto kept = room->list()->days()[0].file;
  room->tap(427, 160);
  ASSERT_TRUE(room->watching());
  platform::headless::SilentAudio audio;
  replay::Showing alone(*replay::load_replay_file(kept).replay, &audio, nullptr, nullptr);
  const double taps[][2] = {{148, 40}, {396, 40},  {148, 40}, {316, 40}, {496, 40},
                            {600, 40}, {427, 300}, {44, 176}, {700, 70}, {836, 26}};
  for (const auto& tap : taps) {
    room->tap(tap[0], tap[1]);
    for (int i = 0; i < 200; ++i) {
      room->step();
      alone.player().step();
    }
    ASSERT_EQ(dump_of(room->world()), dump_of(alone.world())) << "after a tap at " << tap[0];
  }
}

TEST_F(RoomOverTheMenu, TheWatchedDayPlaysOutToItsResultAndThenStands) {
  room->tap(kButtonX, kButtonY);
  room->tap(427, 160);
  auto* watching = room->watching();
  ASSERT_TRUE(watching);
  const long length = watching->bar_state().length_steps;
  for (long i = 0; i < length + app::watch::Watching::kShownAfterEnd + 500; ++i) room->step();
  EXPECT_TRUE(watching->over());
  EXPECT_EQ(watching->bar_state().elapsed_steps, length);
  EXPECT_TRUE(room->world().exists("level_completed"));
  EXPECT_EQ(room->world().steps(),
            static_cast<std::uint64_t>(length + app::watch::Watching::kShownAfterEnd));
}

TEST(KeptList, PagesOfFourNewestFirstAndEachRowItsOwnDay) {
  std::vector<replay::KeptReplay> days;
  for (int i = 0; i < 9; ++i)
    days.push_back({"day" + std::to_string(i), 0, i + 1, 100.0 * i, i % 2 == 0});
  GameWorld game;
  game.boot();
  KeptList list(days, game.world().sprites());
  EXPECT_EQ(list.pages(), 3u);
  const auto row = [&](int r) { return list.tap(427, 160 + 72 * r); };
  EXPECT_EQ(row(0).index, 0u);
  EXPECT_EQ(row(3).index, 3u);
  list.tap(794, 250);  // page on
  EXPECT_EQ(row(0).index, 4u);
  list.tap(794, 250);
  EXPECT_EQ(row(0).index, 8u);
  EXPECT_EQ(row(1).what, KeptList::Tapped::What::Nothing);  // the last page has one row
  list.tap(794, 250);                                       // no page after the last
  EXPECT_EQ(list.page(), 2u);
  list.tap(60, 250);  // page back
  EXPECT_EQ(row(0).index, 4u);
  EXPECT_EQ(KeptList::points_text(2865), "2,865 points");
  EXPECT_EQ(KeptList::points_text(-265), "-265 points");
  EXPECT_EQ(KeptList::points_text(1000000), "1,000,000 points");
}

}  // namespace
