/*
 * Does one object's share of each step: counting timers down, advancing tweens, timelines, paths
 * and speeds, and working out the boxes that taps are tested against. Calls such as arm or move
 * set work up, and the run and advance methods carry it on by one step at a time. Bit masks tell
 * which timers and tween kinds are live; the array entry beside a bit means something only while
 * that bit is set, so both must change together.
 */
#include "engine/object.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/world.hpp"

namespace engine {

std::string_view Object::kind_name() const {
  return world_->kinds().info(kind_).name;
}

void Object::arm(int timer, int steps) {
  if (timer < 0 || timer >= kTimerCount) return;
  const auto k = static_cast<size_t>(timer);
  if (steps > 0) {
    armed_mask_ = static_cast<std::uint16_t>(armed_mask_ | (1u << k));
    steps_left_[k] = steps;
  } else {
    // The old count stays in its slot, which is why timer() asks the mask first.
    armed_mask_ = static_cast<std::uint16_t>(armed_mask_ & ~(1u << k));
  }
  // Armed from a timer handler, it starts counting in the next step, whether the phase has
  // reached this object yet or not.
  if (world_->phase() == World::Phase::Timers) {
    // Only the first arming in a phase lists the object, so it is listed once however many timers
    // it arms.
    if (armed_now_mask_ == 0) world_->list_armed_now(this);
    armed_now_mask_ = static_cast<std::uint16_t>(armed_now_mask_ | (1u << k));
  }
}

int Object::timer(int k) const {
  if (!((armed_mask_ >> k) & 1u)) return kIdle;
  return steps_left_[static_cast<size_t>(k)];
}

std::array<int, kTimerCount> Object::timers() const {
  std::array<int, kTimerCount> out{};
  for (int k = 0; k < kTimerCount; ++k) out[static_cast<size_t>(k)] = timer(k);
  return out;
}

void Object::move(double x0, double y0, double x1, double y1, int steps, Ease curve, int delay) {
  request({.kind = TweenKind::Move,
           .curve = curve,
           .steps = steps,
           .delay = delay,
           .from_a = x0,
           .from_b = y0,
           .to_a = x1,
           .to_b = y1});
}

void Object::fade(double a0, double a1, int steps, Ease curve, int delay) {
  request({.kind = TweenKind::Fade,
           .curve = curve,
           .steps = steps,
           .delay = delay,
           .from_a = a0,
           .to_a = a1});
}

void Object::scale(double s0x, double s0y, double s1x, double s1y, int steps, Ease curve,
                   int delay) {
  request({.kind = TweenKind::Scale,
           .curve = curve,
           .steps = steps,
           .delay = delay,
           .from_a = s0x,
           .from_b = s0y,
           .to_a = s1x,
           .to_b = s1y});
}

void Object::rotate(double a0, double a1, int steps, Ease curve, int delay) {
  request({.kind = TweenKind::Rotate,
           .curve = curve,
           .steps = steps,
           .delay = delay,
           .from_a = a0,
           .to_a = a1});
}

bool Object::tweening(TweenKind kind) const {
  return (running_mask_ >> static_cast<int>(kind)) & 1u;
}

void Object::request(const Tween& tween) {
  // A delayed request touches nothing until it starts: the present value stays, and a running
  // tween of the same kind goes on.
  if (tween.delay > 0) {
    delayed_.push_back(tween);
    has_delayed_ = true;
    if (!listed_tweening_) world_->list_tweening(this);
  } else {
    start_tween(tween);
  }
}

void Object::start_tween(const Tween& tween) {
  Tween t = tween;
  t.delay = 0;
  t.done = 0;
  if (t.steps <= 0) {
    t.done = t.steps;
    apply(t, world_->curves());  // a zero-length change lands at once
    // The instant change also ends a running tween of its kind, which would otherwise overwrite
    // the value in the next step.
    running_mask_ = static_cast<std::uint8_t>(running_mask_ & ~(1u << static_cast<int>(t.kind)));
    return;
  }
  auto& curves = world_->curves();
  // Over 4096 steps this gives kNone, and the tween works its curve out itself.
  t.table = curves.find(t.curve, t.steps);
  // The value for step 0 is set now, so the object does not keep its old look until the next
  // advance.
  apply(t, curves);
  // There is one slot for each kind, so a new move replaces a running move but leaves a fade
  // alone.
  running_[static_cast<size_t>(t.kind)] = t;
  running_mask_ = static_cast<std::uint8_t>(running_mask_ | (1u << static_cast<int>(t.kind)));
  if (!listed_tweening_) world_->list_tweening(this);
}

void Object::apply(const Tween& t, const CurveTables& curves) {
  switch (t.kind) {
    case TweenKind::Move:
      t.values(curves, x, y);
      break;
    case TweenKind::Fade:
      alpha = t.value_a(curves);
      break;
    case TweenKind::Scale:
      t.values(curves, xscale, yscale);
      break;
    case TweenKind::Rotate:
      angle = t.value_a(curves);
      break;
  }
}

void Object::advance_tweens(const CurveTables& curves) {
  // Walks a copy of the mask, lowest bit first, so clearing a finished kind's bit below does not
  // disturb the loop.
  for (unsigned running = running_mask_; running != 0; running &= running - 1) {
    const int k = std::countr_zero(running);
    auto& slot = running_[static_cast<size_t>(k)];
    ++slot.done;
    apply(slot, curves);
    if (slot.finished()) running_mask_ = static_cast<std::uint8_t>(running_mask_ & ~(1u << k));
  }
  if (!has_delayed_) return;
  // Delayed requests count down only while the object is active, and always start when due, in
  // the order they were made. A request made by a start is not due before the next step.
  bool due = false;
  const size_t waiting = delayed_.size();
  // The decrement stands left of the || so that every request counts down, even after one is found
  // due.
  for (size_t i = 0; i < waiting; ++i) due = --delayed_[i].delay <= 0 || due;
  if (!due) return;
  // Starting changes no request, so the due ones start as the list closes over them.
  size_t kept = 0;
  for (size_t i = 0; i < waiting; ++i) {
    if (delayed_[i].delay <= 0) {
      start_tween(delayed_[i]);
    } else {
      // kept never passes i, so a request is not overwritten before it has been looked at.
      delayed_[kept++] = delayed_[i];
    }
  }
  delayed_.shrink(kept);
  has_delayed_ = kept > 0;
}

void Object::run_timers(World& world) {
  // The masks are read afresh after each handler: it may arm or stop the others.
  for (int k = 0; alive_ && active_; ++k) {
    // With timers 2 and 5 counting, the first shift by 0 finds bit 2; the next, by 3, finds bit 2
    // again, which is timer 5. A handler that destroys or deactivates the object ends the loop.
    const unsigned counting = (armed_mask_ & ~armed_now_mask_) >> k;
    if (counting == 0) break;
    k += std::countr_zero(counting);
    if (--steps_left_[static_cast<size_t>(k)] == 0) {
      // The bit is cleared before the handler runs, so a handler that arms its own timer again is
      // not undone.
      armed_mask_ = static_cast<std::uint16_t>(armed_mask_ & ~(1u << k));
      on_timer(world, k);
    }
  }
}

void Object::run_timeline(const Timeline* timeline, bool loop) {
  // Only the pointer is kept, so the timeline must outlive its run.
  timeline_ = timeline;
  has_timeline_ = timeline != nullptr;
  timeline_loop_ = loop;
  restart_timeline();
}

void Object::restart_timeline() {
  timeline_position_ = 0;
  timeline_next_ = 0;
  // Sorted moments allow a cursor that moves forward only; others are searched in full at each
  // position.
  timeline_in_order_ =
      timeline_ && std::is_sorted(timeline_->moments.begin(), timeline_->moments.end(),
                                  [](const auto& a, const auto& b) { return a.step < b.step; });
}

void Object::advance_timeline() {
  if (!has_timeline_) return;
  const auto& moments = timeline_->moments;
  if (timeline_in_order_) {
    // The moments of this position, if any, come next; the last of them wins, as below.
    while (timeline_next_ < moments.size() && moments[timeline_next_].step < timeline_position_) {
      ++timeline_next_;
    }
    while (timeline_next_ < moments.size() && moments[timeline_next_].step == timeline_position_) {
      frame = moments[timeline_next_++].frame;
    }
  } else {
    for (const auto& m : moments) {
      if (m.step == timeline_position_) frame = m.frame;
    }
  }
  // A length of 30 plays positions 0 to 29, so a moment at step 30 is not reached.
  if (++timeline_position_ >= timeline_->length) {
    if (timeline_loop_) {
      restart_timeline();
    } else {
      timeline_ = nullptr;
      has_timeline_ = false;
    }
  }
}

void Object::follow_path(const Path* path, double speed) {
  path_ = path;
  has_path_ = path != nullptr;
  path_speed_ = speed;
  path_distance_ = 0;
  // The object jumps to the path's start at once. Stopping with nullptr leaves it where it stands.
  if (path_ && !path_->points.empty()) std::tie(x, y) = path_->point_at(0);
}

void Object::advance_motion() {
  // Gravity is added before the move: from rest with gravity 2, y changes by 2, then by 4.
  vspeed += gravity;
  x += hspeed;
  y += vspeed;
  if (has_path_) {
    const double total = path_->length();
    path_distance_ += path_speed_;
    // The overshoot is carried into the next round: on a path of 100, 98 plus 5 gives 3. A path of
    // no length is kept out, as fmod by 0 gives NaN.
    if (total > 0 && path_distance_ >= total) path_distance_ = std::fmod(path_distance_, total);
    // The path's point replaces the position that the speeds have just set.
    std::tie(x, y) = path_->point_at(path_distance_);
  }
  const int frames = frame_count();
  if (frames > 0 && frame_speed != 0) {
    frame += frame_speed;
    if (frame >= frames) frame = std::fmod(frame, frames);
    // Turning backwards wraps to the end: with 4 frames, -0.5 becomes 3.5.
    if (frame < 0) frame = std::fmod(frame, frames) + frames;
  }
}

void Object::set_sprite(std::string_view name) {
  sprite = world_->sprites().find(name);
}

std::string_view Object::sprite_name() const {
  return sprite == kNoSprite ? std::string_view{} : world_->sprites().info(sprite).name;
}

std::optional<Object::Box> Object::bbox() const {
  if (sprite == kNoSprite) return std::nullopt;
  const auto& s = world_->sprites().info(sprite);
  const double l = x - s.origin_x * xscale;
  const double r = x + (s.width - s.origin_x) * xscale;
  const double t = y - s.origin_y * yscale;
  const double b = y + (s.height - s.origin_y) * yscale;
  // A negative scale swaps the edges. At x 50, width 100, origin 20 and xscale -1, l is 70 and r
  // is -30, so the box runs from -30 to 70. The angle plays no part.
  return Box{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

std::optional<Object::Box> Object::tap_box() const {
  auto box = bbox();
  // The picture's box decides first, so a kind with its own tap area also takes no taps while
  // scaled to 0.
  if (!box || !(box->right > box->left) || !(box->bottom > box->top)) return std::nullopt;
  if (const auto& area = world_->kinds().info(kind_).tap_area) {
    return Box{x + area->left, y + area->top, x + area->right, y + area->bottom};
  }
  return box;
}

}  // namespace engine
