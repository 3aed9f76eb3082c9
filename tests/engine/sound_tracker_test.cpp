/*
 * Checks at what time a sound stops counting as playing, for single plays, loops and stops.
 */
#include <gtest/gtest.h>

#include "engine/sound_tracker.hpp"

TEST(SoundTrackerTest, PlaysForItsLengthLoopsUntilStopped) {
  engine::SoundTracker sounds({{"cling", 20}, {"bg", 100}});
  sounds.play("cling", false, 10);
  EXPECT_TRUE(sounds.playing("cling", 29));
  // Started at 10 with length 20, so 30 is already past it.
  EXPECT_FALSE(sounds.playing("cling", 30));
  sounds.play("bg", true, 0);
  EXPECT_TRUE(sounds.playing("bg", 5000));
  sounds.play("cling", false, 40);
  sounds.play("cling", false, 45);
  sounds.stop("cling");  // every voice of it
  EXPECT_FALSE(sounds.playing("cling", 46));
  EXPECT_TRUE(sounds.playing("bg", 46));
}
