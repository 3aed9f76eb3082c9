#include "app/watch/watching.hpp"

#include <algorithm>

#include "core/names.hpp"
#include "core/scene_flow.hpp"
#include "engine/dressing.hpp"

namespace app::watch {

namespace {
// The watched player's own buttons are theirs: a watcher's taps reach the bar only, so the day
// shows without them rather than with buttons that would not answer.
class WithoutFloorButtons final : public engine::Dresser {
 public:
  void dress(const engine::World& world, engine::Dressing& out) const override {
    for (const engine::KindName kind :
         {core::kPauseButton, core::kMenuButton, core::kSoundSwitch}) {
      const engine::KindId id = world.kind_id(kind);
      if (id >= 0) out.hide(id);
    }
  }
  std::vector<Dressed> pictures() const override { return {}; }
};
}  // namespace

Watching::Watching(replay::Replay replay, platform::Audio* audio, platform::Device* device,
                   platform::Log* log, bool with_share)
    : showing_(std::move(replay), audio, device, log),
      audio_(audio),
      pictures_(showing_.world().sprites()),
      with_share_(with_share) {
  showing_.world().add_dresser(std::make_unique<WithoutFloorButtons>());
}

bool Watching::over() {
  const auto& player = showing_.player();
  // Left to itself after its inputs, a day may move on to its next scene: the watching ends there.
  return player.steps_played() >= player.steps_total() + kShownAfterEnd ||
         (player.finished() && showing_.world().scene_index() != core::kRoomGame);
}

void Watching::advance(int due) {
  since_tap_ += due;
  if (paused_) return;
  for (int i = 0; i < due * speed_ && !over(); ++i) showing_.player().step();
}

void Watching::step() {
  // A script's step stands for a frame of its own.
  ++since_tap_;
  if (over()) return;
  showing_.player().step();
  // Nobody reads a watched day's automation events in real time: a script's dump takes them.
}

void Watching::hold() {
  paused_ = true;
  if (audio_) audio_->set_paused(true);
}

WatchRequest Watching::tap(double x, double y) {
  const bool shown = bar_shown();
  since_tap_ = 0;
  // While the bar is away a tap only brings it back.
  const auto control = shown ? bar_control_at(x, y, with_share_) : std::nullopt;
  if (!control) return WatchRequest::None;
  note_.clear();
  switch (*control) {
    case BarControl::Back:
      return WatchRequest::Leave;
    case BarControl::Share:
      return WatchRequest::Share;
    case BarControl::Pause:
      paused_ = !paused_;
      if (audio_) audio_->set_paused(paused_);
      break;
    case BarControl::Speed1:
      speed_ = 1;
      break;
    case BarControl::Speed2:
      speed_ = 2;
      break;
    case BarControl::Speed4:
      speed_ = 4;
      break;
  }
  return WatchRequest::None;
}

BarState Watching::bar_state() {
  auto& showing = showing_;
  BarState state;
  state.paused = paused_;
  state.speed = speed_;
  state.length_steps = showing.player().steps_total();
  state.elapsed_steps = std::min(showing.player().steps_played(), state.length_steps);
  state.day = showing.replay().day;
  state.with_share = with_share_;
  state.note = note_;
  state.words = words_;
  return state;
}

engine::DrawList Watching::draw() {
  engine::DrawList list = world().draw();
  if (bar_shown()) draw_bar(bar_state(), pictures_, list);
  return list;
}

}  // namespace app::watch
