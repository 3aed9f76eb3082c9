// Where the dumps go cannot take them (a full disk): the script stops there and says so, rather
// than playing on and ending as if every dump had been written.
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>

#include "app/script.hpp"
#include "support/game_world.hpp"

namespace {

// Takes nothing, as standard output does on a full disk.
class FullDisk : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(ScriptOutputTest, ADumpThatCannotBeWrittenStopsTheScriptWithStatusTwo) {
  testing_support::GameWorld game;
  game.boot();
  FullDisk full;
  std::ostream out(&full);
  std::ostringstream err;
  app::ScriptRunner runner(game.world(), out, err, [](const std::string&) {
    return std::optional<std::string>("no pictures here");
  });
  std::istringstream script("step 3\ndump\nstep 50\ndump\n");
  EXPECT_EQ(runner.run(script, false), 2);
  EXPECT_EQ(game.world().steps(), 3u);  // nothing after the lost dump ran
  EXPECT_NE(err.str().find("script line 2: cannot write the dump"), std::string::npos) << err.str();
}

TEST(ScriptOutputTest, DumpsThatAreWrittenEndWithStatusZero) {
  testing_support::GameWorld game;
  game.boot();
  std::ostringstream out, err;
  app::ScriptRunner runner(game.world(), out, err, [](const std::string&) {
    return std::optional<std::string>("no pictures here");
  });
  std::istringstream script("step 3\ndump\nstep 50\ndump\n");
  EXPECT_EQ(runner.run(script, true), 0);
  EXPECT_EQ(game.world().steps(), 53u);
  EXPECT_TRUE(err.str().empty()) << err.str();
}

}  // namespace
