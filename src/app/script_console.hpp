#pragma once

#include <cstdint>
#include <sstream>
#include <string>

#include "app/script.hpp"
#include "engine/world.hpp"

namespace app {

// The automation interface one line at a time, for a caller that hands over lines and reads
// answers (the page's `trayrush.command`): a line gives what `--script -` prints for it, the dump's
// line for `dump` and "" otherwise, or a message for a bad line, which then changes nothing.
class ScriptConsole {
 public:
  // One line runs inside one call of the page, which stands still until it returns: a line asking
  // for more steps than this (a day and a half of play at 60 steps a second) is refused.
  static constexpr std::int64_t kMostStepsPerLine = 7'776'000;

  ScriptConsole(engine::World& world, ScriptRunner::Shooter shooter,
                std::int64_t most_steps = kMostStepsPerLine);

  std::string command(const std::string& line);
  // Lines go through the room (see ScriptRunner::drive).
  void drive(watch::ReplayRoom& room) {
    room_ = &room;
    runner_.drive(room);
  }
  // The game has quit (`quit`, Exit, the back key in the menu): every later line is refused.
  bool ended() const {
    return ended_ || (room_ ? room_->quit_requested() : world_.quit_requested());
  }

 private:
  engine::World& world_;
  watch::ReplayRoom* room_ = nullptr;
  std::ostringstream out_;
  std::ostringstream err_;
  ScriptRunner runner_;
  std::int64_t most_steps_;
  int lines_ = 0;
  bool ended_ = false;
};

}  // namespace app
