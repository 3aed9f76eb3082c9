/*
 * Finds out which customer a voice belongs to and keeps its words beside them while the sound
 * lasts. After a step, after_step() first notes who sat down, paid, left or was served wrongly,
 * then compares the sound board's timers with its copy from the step before, and a timer that has
 * just run out starts a line. The dress() method changes nothing: it draws the lines kept so far,
 * or holds them back. The comparison relies on after_step() running once per step, since a skipped
 * step could hide the moment a timer stands at 1.
 */
#include "app/subtitles.hpp"

#include <algorithm>

#include "app/voice_words.hpp"
#include "audio/names.hpp"
#include "audio/sound_board.hpp"
#include "core/floor_cover.hpp"
#include "core/globals.hpp"
#include "restaurant/customers.hpp"
#include "restaurant/names.hpp"

namespace app {

namespace {
using audio::BoardCue;

constexpr int kWordsSize = 17;
constexpr std::uint32_t kWordsColour = 0x5A2A3C;
// Left of the face, clear of the order bubble above it and of the reactions at its right.
constexpr double kBesideX = -64, kBesideY = -72;
// The angry face stands this far from its customer's origin.
constexpr double kAngryFaceX = 42, kAngryFaceY = -100;

// Turns a board timer's number, which doubles as the cue's number, into the name its sound and
// words go by. Cues without a voice give null, and start_line() then adds nothing.
const char* stem_of(int cue) {
  switch (static_cast<BoardCue>(cue)) {
    case BoardCue::kHey:
      return "hey";
    case BoardCue::kHello:
      return "hello";
    case BoardCue::kThankYou:
      return "thankyou";
    case BoardCue::kSorry:
      return "sorry";
    case BoardCue::kByeChica:
      return "bye_chica";
    case BoardCue::kByeChico:
      return "bye_chico";
    default:
      return nullptr;
  }
}
}  // namespace

// Records the step at which a table's state changes, not the state's duration: a customer seated
// from step 300 to 900 leaves arrived at 300 and left at 900. The times outlast the customer, so a
// goodbye can still find its table.
void Subtitles::watch_tables(const engine::World& world) {
  const std::uint64_t now = world.steps();
  for (int t = 0; t < kTables; ++t) {
    Table& table = tables_[static_cast<std::size_t>(t)];
    const auto* customer = world.first_as<restaurant::Customer>(restaurant::customer_kind(t));
    const bool seated = customer && customer->seated();
    if (seated && !table.seated) table.arrived = now;
    if (!seated && table.seated) table.left = now;
    table.seated = seated;
    const bool paid = world.exists(restaurant::money_kind(t));
    if (paid && !table.paid) table.paid_at = now;
    table.paid = paid;
  }
  const auto faces = world.all(restaurant::kAngryFace);
  // More faces than after the last step means a new one, taken from the end of the list. Removing
  // the face's offset gives the customer's origin: a face at 342, 150 belongs to a customer at
  // 300, 250.
  if (faces.size() > angry_faces_ && !faces.empty()) {
    angry_x_ = faces.back()->x - kAngryFaceX;
    angry_y_ = faces.back()->y - kAngryFaceY;
  }
  angry_faces_ = faces.size();
}

void Subtitles::start_line(const engine::World& world, int cue) {
  const char* stem = stem_of(cue);
  if (!stem) return;
  // The speaker: whoever did what asks for this cue most lately.
  const auto latest = [this](std::uint64_t Table::*when) {
    // A time of 0 means it has not happened at that table. On a tie the higher table wins, because
    // of the >=: if tables 1 and 3 were both taken at step 500, table 3 speaks.
    int best = -1;
    for (int t = 0; t < kTables; ++t) {
      const Table& table = tables_[static_cast<std::size_t>(t)];
      if (table.*when == 0) continue;
      if (best < 0 || table.*when >= tables_[static_cast<std::size_t>(best)].*when) best = t;
    }
    return best;
  };
  // An apology goes to the customer last served wrongly; the other cues replace this place with
  // their table's.
  double x = angry_x_, y = angry_y_;
  if (static_cast<BoardCue>(cue) != BoardCue::kSorry) {
    const auto cue_kind = static_cast<BoardCue>(cue);
    const int t = cue_kind == BoardCue::kThankYou ? latest(&Table::paid_at)
                  : cue_kind == BoardCue::kHey || cue_kind == BoardCue::kHello
                      ? latest(&Table::arrived)
                      : latest(&Table::left);
    if (t < 0) return;
    const auto& row = restaurant::kCustomerTables[static_cast<std::size_t>(t)];
    x = row.x;
    y = row.y;
  }
  // At least one step, so that a sound of length 0 still gives a line that shows. A line begun at
  // step 100 with length 40 is dropped at step 140.
  const int length = std::max(1, world.sound_length(stem));
  lines_.push_back({platform::say(world.platform().words, words_of(stem)), x + kBesideX,
                    y + kBesideY, world.steps() + static_cast<std::uint64_t>(length)});
}

void Subtitles::after_step(const engine::World& world) {
  const engine::Object* board = world.first(audio::kBoardKind);
  if (world.scene_name() != "room_game" || !board) {
    // Off the floor everything is forgotten, so that an old timer standing at 1 or an old arrival
    // cannot make someone speak on the next floor.
    tables_ = {};
    timers_ = {};
    angry_faces_ = 0;
    lines_.clear();
    return;
  }
  // Before the timers, so that a customer who sat down or paid in this very step can already be
  // the speaker.
  watch_tables(world);
  std::erase_if(lines_, [&world](const Line& l) { return l.until <= world.steps(); });
  for (int k = 0; k < kTimers; ++k) {
    // Down to its last step after the step before: it ran out in this one.
    if (timers_[static_cast<std::size_t>(k)] == 1) start_line(world, k);
    timers_[static_cast<std::size_t>(k)] = board->timer(k);
  }
}

void Subtitles::dress(const engine::World& world, engine::Dressing& out) const {
  const bool sound_on = core::globals(world).musica == 1;
  // The player's wish is asked for only when the sound is on; with it off the lines show
  // regardless.
  if (sound_on && !with_sound_on_()) return;
  // Under the pause card or the restock panel, as the floor is; a line still speaking when it
  // goes shows again.
  if (world.exists(restaurant::kPausePanel) ||
      core::floor_covered(world, {.restock_panel = true})) {
    return;
  }
  for (const Line& l : lines_) {
    out.add_words({l.words, l.x, l.y, kWordsSize, kWordsColour, 0, true});
  }
}

}  // namespace app
