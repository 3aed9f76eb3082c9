#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/dressing.hpp"

namespace app {

// The voices' words in a small card by the customer who speaks, for as long as the cue lasts:
// always while the sound is off (the cue's moment still comes, unheard), and with the sound on
// when the player asks for subtitles; never over the pause card or the
// restock panel. It reads the floor's sound board
// and customers after each step and adds only lettering, so no dump, tap or draw of the game sees
// it.
class Subtitles final : public engine::Dresser {
 public:
  struct Line {
    std::string words;
    double x = 0, y = 0;      // the card's centre
    std::uint64_t until = 0;  // the first step it no longer shows
  };

  // `with_sound_on` says whether the player wants them with the sound on too, asked each frame
  // so that a switch flipped in the options counts at once.
  explicit Subtitles(std::function<bool()> with_sound_on)
      : with_sound_on_(std::move(with_sound_on)) {}

  void after_step(const engine::World& world) override;
  void dress(const engine::World& world, engine::Dressing& out) const override;
  std::vector<Dressed> pictures() const override { return {}; }

  // The lines showing now, whether or not they are drawn (the sound may be on).
  const std::vector<Line>& lines() const { return lines_; }

 private:
  static constexpr int kTables = 5;
  static constexpr int kTimers = 12;
  struct Table {
    bool seated = false;
    bool paid = false;
    std::uint64_t arrived = 0, left = 0, paid_at = 0;
  };
  void watch_tables(const engine::World& world);
  void start_line(const engine::World& world, int cue);

  std::function<bool()> with_sound_on_;
  std::array<Table, kTables> tables_{};
  std::array<int, kTimers> timers_{};  // the board's, after the last step
  double angry_x_ = 0, angry_y_ = 0;   // the last wrongly served customer
  std::size_t angry_faces_ = 0;
  std::vector<Line> lines_;
};

}  // namespace app
