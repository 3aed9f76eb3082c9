/*
 * Checks what a launch makes of the saved file, how long the opening scene lasts, and the tables
 * that set up the days. The launch tests share one pattern: boot() plays the first launch,
 * write_file() puts chosen text in the saved file, and relaunch() starts the game again on that
 * text. The text has to be in place before the relaunch, which is what reads it. A launch counts
 * itself, so the expected veces_jugado is one more than the vc in the file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/day_table.hpp"
#include "support/file_size_limit.hpp"
#include "support/game_world.hpp"
#include "support/text_files.hpp"

namespace {

using testing_support::GameWorld;
using testing_support::read_file;
using testing_support::write_file;

TEST(BootTest, FirstLaunchCountsItselfAndKeepsOnlyTheLaunchCount) {
  GameWorld game;
  game.boot();
  EXPECT_EQ(game.g().veces_jugado, 1);
  EXPECT_EQ(game.g().hscore, 0);
  EXPECT_EQ(game.g().eula, 0);
  EXPECT_EQ(game.g().musica, 1);
  EXPECT_EQ(game.g().nivel, 1);
  EXPECT_EQ(game.g().tiempo_dia, 7200);
  EXPECT_EQ(game.g().kuki, "velorkan.ini");
  // The defaults above live only in memory: the file must hold the section and vc, and none of the
  // other keys, until something changes them.
  const std::string saved = read_file(game.saved_file());
  EXPECT_NE(saved.find("[data]"), std::string::npos);
  EXPECT_NE(saved.find("vc"), std::string::npos);
  for (const char* key : {"hscore", "eula", "musica", "nivel"}) {
    EXPECT_EQ(saved.find(key), std::string::npos) << key;
  }
}

TEST(BootTest, MenuStartsAfter210StepsWithoutACurtain) {
  GameWorld game;
  game.boot();
  EXPECT_TRUE(game.exists("logo_inicio"));
  // Stopping at 209 pins the change to the 210th step; a single step(210) would also accept an
  // earlier one.
  game.step(209);
  EXPECT_EQ(game.world().scene_name(), "room_init");
  game.step(1);
  EXPECT_EQ(game.world().scene_name(), "room_menu");
  EXPECT_FALSE(game.exists("fade_in"));
}

TEST(BootTest, SavedValuesAreReadBack) {
  GameWorld game;
  game.boot();
  write_file(game.saved_file(), "[data]\nvc = 6\nhscore = 2375\neula = 1\nmusica = 0\nnivel = 4\n");
  game.relaunch();
  EXPECT_EQ(game.g().veces_jugado, 7);
  EXPECT_EQ(game.g().hscore, 2375);
  EXPECT_EQ(game.g().eula, 1);
  EXPECT_EQ(game.g().musica, 0);
  EXPECT_EQ(game.g().nivel, 4);
  // The new count is already in the file after the relaunch, without a single step having run.
  EXPECT_NE(read_file(game.saved_file()).find("vc = 7"), std::string::npos);
}

TEST(BootTest, ADayThatIsNotAWholeNumberFromOneToTwentyIsReadAsDayOne) {
  // 0 and 21 lie just outside the range, and 1e400 is too large for a double. The count still goes
  // from 2 to 3, so one bad value must not spoil its neighbour.
  for (const char* stored : {"0", "21", "3.5", "-2", "seven", "1e400"}) {
    GameWorld game;
    game.boot();
    write_file(game.saved_file(), std::string("[data]\nvc = 2\nnivel = ") + stored + "\n");
    game.relaunch();
    EXPECT_EQ(game.g().nivel, 1) << stored;
    EXPECT_EQ(game.g().veces_jugado, 3) << stored;
  }
}

TEST(BootTest, ASavedValueTheGameCannotHoldFallsBackToItsDefault) {
  struct Case {
    const char* key;
    const char* stored;
  };
  const Case cases[] = {{"musica", "2"},   {"musica", "0.5"},   {"musica", "-1"},
                        {"eula", "0.5"},   {"eula", "3"},       {"hscore", "-1000"},
                        {"hscore", "2.5"}, {"hscore", "1e300"}, {"vc", "-5"},
                        {"vc", "6.5"},     {"vc", "nan"}};
  for (const auto& c : cases) {
    GameWorld game;
    game.boot();
    const std::string key = c.key;
    std::string text = "[data]\n";
    // The good values for hscore, eula and musica differ from their defaults, so a reset that
    // spread from the bad key to another would show.
    const std::pair<std::string, const char*> kept[] = {
        {"vc", "3"}, {"hscore", "40"}, {"eula", "1"}, {"musica", "0"}};
    for (const auto& [name, value] : kept) {
      text += name + " = " + (key == name ? c.stored : value) + "\n";
    }
    write_file(game.saved_file(), text);
    game.relaunch();
    EXPECT_EQ(game.g().musica, key == "musica" ? 1 : 0) << c.key << " = " << c.stored;
    EXPECT_EQ(game.g().eula, key == "eula" ? 0 : 1) << c.key << " = " << c.stored;
    EXPECT_EQ(game.g().hscore, key == "hscore" ? 0 : 40) << c.key << " = " << c.stored;
    // A rejected vc counts as 0 and this launch makes it 1; the good 3 becomes 4.
    EXPECT_EQ(game.g().veces_jugado, key == "vc" ? 1 : 4) << c.key << " = " << c.stored;
  }
}

TEST(BootTest, DamagedFileGivesDefaultsAndTheGameGoesOn) {
  GameWorld game;
  game.boot();
  // The length is given because the text ends in two zero bytes; without it the string would stop
  // at the first.
  write_file(game.saved_file(), std::string("\x01\xff\xfe garbage [[[ = =\n\0\0", 22));
  game.relaunch();
  EXPECT_EQ(game.g().nivel, 1);
  EXPECT_EQ(game.g().musica, 1);
  game.step(210);
  EXPECT_EQ(game.world().scene_name(), "room_menu");
}

TEST(BootTest, FailedWriteIsLoggedOnceAndLeavesTheOldFileWhole) {
  GameWorld game;
  game.boot();
  const std::string before = read_file(game.saved_file());
  {
    // A full disk makes every write fail.
    testing_support::FileSizeLimit full_disk(4);
    game.relaunch();
    game.step(210);
  }
  EXPECT_EQ(read_file(game.saved_file()), before);
  // An interrupted write must leave no extra file beside the saved ones and their locks.
  for (const auto& entry : std::filesystem::directory_iterator(game.data_dir())) {
    const auto name = entry.path().filename().string();
    EXPECT_TRUE(name == "velorkan.ini" || name == "velorkan.ini.lock" || name == "services.ini" ||
                name == "services.ini.lock")
        << name << " left behind";
  }
  int warnings = 0;
  for (const auto& line : game.log_lines())
    warnings += line.find("saved data") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(game.g().veces_jugado, 2);  // the game goes on with the count it made
}

TEST(DayTableTest, GoalsLimitsAndPools) {
  GameWorld game;
  game.boot();
  struct Case {
    int day, goal, limit, pool;
  };
  // The rows sit on both sides of the changes: the seated limit rises at days 6, 10 and 16, and
  // the goal falls from 1450 to 1350 between days 7 and 8. The tables are indexed by the day
  // itself, with no shift by one.
  const Case cases[] = {{1, 1000, 2, 4},   {5, 1300, 2, 6},   {6, 1375, 3, 7},  {7, 1450, 3, 7},
                        {8, 1350, 3, 8},   {9, 1525, 3, 8},   {10, 1600, 4, 9}, {15, 1975, 4, 11},
                        {16, 2050, 5, 11}, {19, 2300, 5, 13}, {20, 2375, 5, 13}};
  for (const auto& c : cases) {
    EXPECT_EQ(game.g().pts_nivel[static_cast<size_t>(c.day)], c.goal) << c.day;
    EXPECT_EQ(core::kDayTable[static_cast<size_t>(c.day)].seated_limit, c.limit) << c.day;
    EXPECT_EQ(core::kDayTable[static_cast<size_t>(c.day)].order_pool, c.pool) << c.day;
  }
  // On every day the order pool is exactly the dishes available that day.
  for (int day = 1; day <= 20; ++day) {
    int available = 0;
    for (int unlock : core::kUnlockDay) available += unlock <= day;
    EXPECT_EQ(core::kDayTable[static_cast<size_t>(day)].order_pool, available) << day;
  }
}

TEST(DayTableTest, SparkleColoursAreTheEightListed) {
  GameWorld game;
  game.boot();
  const std::array<double, 8> expected{0x00FFFF, 0xFF00FF, 0x00FF00, 0xC0C0C0,
                                       0xFFA040, 0xFF0000, 0xFFFFFF, 0xFFFF00};
  EXPECT_EQ(game.g().colores, expected);
}

}  // namespace
