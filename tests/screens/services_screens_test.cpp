/*
 * Checks the achievements and leaderboard screens through the overlay they leave on the world: its
 * label texts and positions, its pictures and its tap boxes. Each test boots a game, steps it 330
 * times, prepares what the services hold and then calls the screen's function directly. Two tests
 * put a services object of their own in the platform's pointer and restore the game's own at the
 * end. That order matters because the substitute is declared after the game and so is destroyed
 * before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/services.hpp"

#include "screens/platform_screens.hpp"
#include "support/game_world.hpp"
#include "support/offline_services.hpp"

namespace {

using testing_support::GameWorld;

// Counts the labels whose whole text equals the one given, which lets a test demand exactly one,
// none or a repeat. An overlay must be showing.
int labels_reading(const engine::World& world, const std::string& text) {
  int n = 0;
  for (const auto& label : world.overlay()->labels) n += label.text == text;
  return n;
}

TEST(ServicesScreens, AchievementsListAllTenWithPictureAndState) {
  GameWorld game;
  game.boot();
  game.step(330);
  // One achievement complete and one at 40 leave eight of the ten untouched. That gives one
  // "unlocked", one "40%" and eight "locked" labels, and nine padlocks, since the one in progress
  // still has its own.
  game.world().post_achievement("ach_recipe4", 100);
  game.world().post_achievement("ach_recipe5", 40);
  screens::show_achievements(game.world());
  ASSERT_TRUE(game.world().overlay());
  const auto& o = *game.world().overlay();
  EXPECT_EQ(labels_reading(game.world(), "Pizza"), 1);
  EXPECT_EQ(labels_reading(game.world(), "All 20 days served"), 1);
  EXPECT_EQ(labels_reading(game.world(), "new recipe: unlocked"), 1);
  EXPECT_EQ(labels_reading(game.world(), "40%"), 1);
  EXPECT_EQ(labels_reading(game.world(), "locked"), 8);
  int pictures = 0, locks = 0;
  // The padlock is a picture in the same list, so it is told apart by its sprite name and counted
  // separately.
  for (const auto& p : o.pictures) (p.sprite == "candado" ? locks : pictures) += 1;
  EXPECT_EQ(pictures, 10);
  EXPECT_EQ(locks, 9);
}

TEST(ServicesScreens, TheLeaderboardShowsTheBestAndTheLatestAndBestTotals) {
  GameWorld game;
  game.boot();
  game.step(330);
  // Posted in this order, the latest-first list reads 2000, 3000, 1000 and the best-first list
  // 3000, 2000, 1000. Only 1000 holds the same place in both, which is why its third row is
  // expected twice.
  for (double total : {1000, 3000, 2000}) game.world().post_score("lb_total_score", total);
  screens::show_leaderboards(game.world());
  ASSERT_TRUE(game.world().overlay());
  EXPECT_EQ(labels_reading(game.world(), "3000"), 1);       // the best, large
  EXPECT_EQ(labels_reading(game.world(), "1.   2000"), 1);  // the latest first
  EXPECT_EQ(labels_reading(game.world(), "1.   3000"), 1);  // the best first
  EXPECT_EQ(labels_reading(game.world(), "3.   1000"), 2);
}

// The line's box, a little taller than its lettering.
struct Band {
  // The scene's y grows downwards, so top is the smaller number.
  double top, bottom;
};
Band band_of(const engine::LabelDraw& label) {
  // The label's y is taken as the middle of its line: size 20 at y 100 gives a band from 86 to
  // 114.
  return {label.y - 0.7 * label.size, label.y + 0.7 * label.size};
}

// The offline line reads whole: beneath the ribbon (which reaches down to y 130 at its tails),
// clear of the ten achievements and of the closing hint.
TEST(ServicesScreens, TheOfflineAchievementsLineStandsClearOfTheRibbonAndTheRows) {
  constexpr double kRibbonBottom = 130;
  GameWorld game;
  game.boot();
  game.step(330);
  // Kept so that it can be put back, and handed to the offline services, which are built around
  // it.
  auto* const own = game.world().platform().services;
  testing_support::OfflineServices server(*own);
  game.world().platform().services = &server;
  screens::show_achievements(game.world());
  ASSERT_TRUE(game.world().overlay());
  const auto& labels = game.world().overlay()->labels;
  const auto offline = std::find_if(labels.begin(), labels.end(), [](const auto& l) {
    return l.text == "Offline: achievements on this device";
  });
  ASSERT_NE(offline, labels.end());
  const Band line = band_of(*offline);
  EXPECT_GE(line.top, kRibbonBottom);
  for (const auto& other : labels) {
    // Compared by address, which works because labels refers to the same vector the iterator
    // points into. Without this the line would be found to overlap itself.
    if (&other == &*offline) continue;
    const Band b = band_of(other);
    // Bands may touch at an edge. Only a real overlap fails.
    EXPECT_TRUE(b.bottom <= line.top || b.top >= line.bottom) << "\"" << other.text << "\"";
  }
  // The local server object is destroyed before the game, so the pointer must not still lead to it
  // when the game is torn down.
  game.world().platform().services = own;
}

// The closing hint stands beneath the board, whose frame's dark rim ends at y 442, and within
// the scene: on the board's bottom edge it read half over the rim.
TEST(ServicesScreens, TheClosingHintStandsBeneathTheBoard) {
  constexpr double kBoardBottom = 442;
  GameWorld game;
  game.boot();
  game.step(330);
  // Both functions have the same signature, so the braced list holds plain function pointers and
  // one body checks both screens.
  for (const auto show : {screens::show_achievements, screens::show_leaderboards}) {
    show(game.world());
    ASSERT_TRUE(game.world().overlay());
    const auto& labels = game.world().overlay()->labels;
    const auto hint = std::find_if(labels.begin(), labels.end(),
                                   [](const auto& l) { return l.text == "tap to close"; });
    ASSERT_NE(hint, labels.end()) << game.world().overlay()->name;
    EXPECT_GE(band_of(*hint).top, kBoardBottom) << game.world().overlay()->name;
    // Between the board's end at 442 and the scene's at 480 there are 38 units. A band is 1.4
    // times the lettering's size, so a hint larger than about 27 could not fit.
    EXPECT_LE(band_of(*hint).bottom, 480) << game.world().overlay()->name;
    // Closes the screen, so the second one opens on a clear world.
    game.tap(427, 240);
    game.step();
  }
}

// A server's services as the screens see them: a board of seven and this player ninth.
class BoardOfSeven final : public platform::Services {
 public:
  void sign_in() override {}
  bool available() const override { return true; }
  void post_achievement(const std::string&, double) override {}
  void post_score(const std::string&, double) override {}
  std::vector<platform::AchievementProgress> achievements() const override { return {}; }
  std::vector<platform::LeaderboardEntry> leaderboards() const override { return {}; }
  // Together with available() this presents a server that is set up and answering, so the
  // leaderboard screen draws online_board() and not the local scores.
  bool server_configured() const override { return true; }
  std::string player_id() const override { return "99"; }
  std::optional<platform::OnlineBoard> online_board() const override {
    platform::OnlineBoard board;
    // Row 1 is player "10" with 999 and row 7 is player "70" with 993. Ids that differ from the
    // ranks show which of the two a tap passes on.
    for (long rank = 1; rank <= 7; ++rank) {
      board.top.push_back({rank, std::to_string(rank) + "0", "", 1000.0 - rank, rank});
    }
    board.me = platform::BoardRow{9, "99", "Me", 500, 3};
    return board;
  }
  // Only notes who was asked for, in order. No replay is delivered, so the test sees the request
  // and nothing after it.
  void fetch_replay(const platform::BoardRow& row) override { asked.push_back(row.player); }
  std::vector<std::string> asked;
};

// Strict comparisons, so boxes that merely share an edge do not overlap.
bool overlap(const engine::Overlay::Button& a, const engine::Overlay::Button& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(ServicesScreens, EachEntryOfAServersBoardIsATapBoxAFingerFindsThatAsksForItsDay) {
  GameWorld game;
  game.boot();
  game.step(330);
  BoardOfSeven server;
  auto* const own = game.world().platform().services;
  game.world().platform().services = &server;
  screens::show_leaderboards(game.world());
  ASSERT_TRUE(game.world().overlay());
  // The best five, then this player in the last cell; the name beneath.
  EXPECT_EQ(labels_reading(game.world(), "5."), 1);
  // The server sends seven rows but the screen has six cells, and the last goes to this player, so
  // rank 6 has no place.
  EXPECT_EQ(labels_reading(game.world(), "6."), 0);
  EXPECT_EQ(labels_reading(game.world(), "9."), 1);
  // A copy, because the taps below close the overlay that owns the original boxes.
  const auto buttons = game.world().overlay()->buttons;
  ASSERT_EQ(buttons.size(), 7u);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // The first six boxes are the board's cells. The seventh is the name beneath them, which is
    // not held to the 64 units.
    if (i < 6) {
      EXPECT_GE(buttons[i].bottom - buttons[i].top, 64) << i;
    }
    for (std::size_t j = i + 1; j < buttons.size(); ++j) {
      EXPECT_FALSE(overlap(buttons[i], buttons[j])) << i << " and " << j;
    }
  }
  // The first cell must ask for player "10", and the last for this player, "99", whose row comes
  // from board.me and not from the top list.
  for (const std::size_t cell : {std::size_t{0}, std::size_t{5}}) {
    // Shown anew for each cell, since a tap on an entry closes the screen.
    screens::show_leaderboards(game.world());
    game.tap((buttons[cell].left + buttons[cell].right) / 2,
             (buttons[cell].top + buttons[cell].bottom) / 2);
    game.step(1);
    EXPECT_FALSE(game.world().overlay());
  }
  EXPECT_EQ(server.asked, (std::vector<std::string>{"10", "99"}));
  game.world().platform().services = own;
}

}  // namespace
