#pragma once

#include <memory>
#include <string>

#include "app/watch/watch_bar.hpp"
#include "engine/draw_list.hpp"
#include "platform/platform.hpp"
#include "replay/replay.hpp"
#include "replay/showing.hpp"

namespace app::watch {

// What a tap on the bar asks of whoever shows the watching.
enum class WatchRequest { None, Leave, Share };

// One replay watched: the day re-run from its start with its own inputs, at the speed the bar
// asks; the watcher's taps reach the bar only, never the floor.
class Watching {
 public:
  // After its last input the day runs on this long, so that its result is seen coming in.
  static constexpr long kShownAfterEnd = 180;
  // The bar covers the floor's top band, where the customers' orders show: it goes after this
  // many frames without a tap (not while paused), and a tap anywhere brings it back.
  static constexpr long kBarShownFrames = 240;

  Watching(replay::Replay replay, platform::Audio* audio, platform::Device* device,
           platform::Log* log, bool with_share);

  // The steps a real-time front end owes the day since its last frame, at the bar's speed.
  void advance(int due);
  // One step of the replay, whatever the bar says: a script's step.
  void step();
  WatchRequest tap(double x, double y);

  bool paused() const { return paused_; }
  bool bar_shown() const { return paused_ || since_tap_ < kBarShownFrames; }
  // The watcher went away (the window lost its focus): the day waits, paused, for the bar.
  void hold();
  int speed() const { return speed_; }
  // The day is played out and has had its time to show the result.
  bool over();
  // The note is English; the bar says it in `words`.
  void set_note(std::string note) { note_ = std::move(note); }
  void set_words(const platform::Words* words) { words_ = words; }

  engine::World& world() { return showing_.world(); }
  const replay::Replay& replay() const { return showing_.replay(); }
  // The world's picture with the bar over it.
  engine::DrawList draw();
  BarState bar_state();
  const BarPictures& pictures() const { return pictures_; }

 private:
  replay::Showing showing_;
  platform::Audio* audio_;
  BarPictures pictures_;
  bool with_share_;
  bool paused_ = false;
  int speed_ = 1;
  long since_tap_ = 0;  // frames
  std::string note_;
  const platform::Words* words_ = nullptr;
};

}  // namespace app::watch
