#pragma once

#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation.hpp"
#include "engine/ease.hpp"
#include "engine/sprite_catalogue.hpp"
#include "engine/tween.hpp"
#include "engine/tween_queue.hpp"
#include "engine/value_writer.hpp"

namespace engine {

class World;

// Which of its handlers an object's class has; the others are Object's own and do nothing.
struct Handlers {
  bool step = true;
  bool tap = true;
  bool draw_end = true;
};

using ObjectId = std::uint64_t;  // 0 names no object; a destroyed object's id never comes back
using KindId = int;
constexpr ObjectId kNoObject = 0;
constexpr int kTimerCount = 12;
constexpr int kIdle = -1;

// A game object: built-in state and five handlers, nothing else. Game types derive from it and
// override the handlers they need; the world calls them in its fixed step order.
class alignas(64) Object {
  // Laid out by cache line, an object starting on one, so that each phase of the step touches
  // as few lines as it can. The first holds what every phase reads first (whether the object
  // takes part, what work it has), the speeds and the position: all that motion and most
  // per-step handlers read, beside the virtual table's pointer that calls them.
  bool alive_ = true;
  bool active_ = true;
  bool has_path_ = false;          // a path is followed
  std::uint8_t running_mask_ = 0;  // bit k: a tween of kind k runs
  bool has_delayed_ = false;       // a delayed tween request waits
  bool listed_tweening_ = false;   // on the world's list of objects with tweens

 public:
  double hspeed = 0, vspeed = 0, gravity = 0;
  double frame_speed = 1;
  double x = 0, y = 0;

  // The second line: the rest of what tweens write, and what turning the frame reads.
  double frame = 0;
  double alpha = 1;
  double xscale = 1, yscale = 1;
  double angle = 0;  // degrees, counterclockwise

 private:
  const SpriteCatalogue* sprites_ = nullptr;

 public:
  SpriteId sprite = kNoSprite;
  int depth = 0;  // lower draws in front
  bool visible = true;

 private:
  // Three lines: the running tweens, kind k's while bit k of running_mask_ is set.
  std::array<Tween, kTweenKinds> running_{};
  // Then what the timer phase reads: the steps each armed timer has left, counted down by the
  // timer phase while the object is active.
  std::array<int, kTimerCount> steps_left_{};
  std::uint16_t armed_mask_ = 0;  // bit k: timer k counts down
  // The timers armed from inside this step's timer phase, so that they do not also count down
  // in it; the world clears them when the phase ends.
  std::uint16_t armed_now_mask_ = 0;
  bool has_timeline_ = false;  // a timeline runs

 public:
  virtual ~Object() = default;
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual void on_create(World&) {}
  virtual void on_step(World&) {}
  virtual void on_timer(World&, int /*timer*/) {}
  virtual void on_tap(World&, double /*x*/, double /*y*/) {}
  // End-of-draw overlay: texts drawn after every sprite.
  virtual void on_draw_end(World&) {}
  // The object's own variables, by name, for the automation dump.
  virtual void write_vars(ValueWriter&) const {}

  ObjectId id() const { return id_; }
  KindId kind() const { return kind_; }
  std::string_view kind_name() const;
  bool alive() const { return alive_; }
  bool active() const { return active_; }

  // Timer k runs its handler `steps` steps from now; -1 (or 0) makes it idle.
  void arm(int timer, int steps);
  // The steps left before timer k fires, kIdle when it is idle.
  int timer(int k) const;
  std::array<int, kTimerCount> timers() const;

  void move(double x0, double y0, double x1, double y1, int steps, Ease curve, int delay = 0);
  void fade(double a0, double a1, int steps, Ease curve, int delay = 0);
  void scale(double s0x, double s0y, double s1x, double s1y, int steps, Ease curve, int delay = 0);
  void rotate(double a0, double a1, int steps, Ease curve, int delay = 0);
  bool tweening(TweenKind kind) const;

  // Runs a timeline of frame moments from its start; nullptr stops it.
  void run_timeline(const Timeline* timeline, bool loop);
  // Travels along a path from its start, restarting at its end; nullptr stops it.
  void follow_path(const Path* path, double speed);

  void set_sprite(std::string_view name);
  std::string_view sprite_name() const;
  int frame_count() const { return sprite == kNoSprite ? 0 : sprites_->frames(sprite); }
  struct Box {
    double left, top, right, bottom;
  };
  std::optional<Box> bbox() const;
  // What a tap must land in: the kind's tap area where it has one, else the picture's box;
  // nothing while the picture has no size on the screen (scaled to 0).
  std::optional<Box> tap_box() const;

  World& world() const { return *world_; }

 private:
  friend class World;

  void request(const Tween& tween);
  void start_tween(const Tween& tween);
  void apply(const Tween& tween, const CurveTables& curves);
  void advance_tweens(const CurveTables& curves);
  void run_timers(World& world);
  // Deactivation keeps the steps each timer has left; activation counts on from them.
  void set_active(bool active) { active_ = active; }
  void advance_timeline();
  void restart_timeline();
  void advance_motion();
  // What the step's phases have to do for this object, known without visiting its slots.
  bool has_tweens() const { return running_mask_ != 0 || has_delayed_; }
  bool has_timer_work() const { return armed_mask_ != 0 || has_timeline_; }
  // std::bit_cast, which the browser build's standard library lacks.
  static std::uint64_t bits_of(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
  }
  // Nothing for the motion phase to change: no speed, no path, no frame to turn.
  bool still() const {
    // Any speed but ±0 has a bit set below the sign.
    const auto bits = bits_of(hspeed) | bits_of(vspeed) | bits_of(gravity);
    if ((bits << 1) != 0 || has_path_) return false;
    if (frame_speed == 0) return true;
    // One frame shown at 0 with a whole speed stays at 0.
    if (frame != 0 || !(frame_speed > 0) || frame_count() > 1) return false;
    // Every double from 2^52 on is whole; below, the cast is exact and cheaper than floor.
    return frame_speed >= 0x1p52 ||
           frame_speed == static_cast<double>(static_cast<std::int64_t>(frame_speed));
  }

  KindId kind_ = -1;
  World* world_ = nullptr;
  const Path* path_ = nullptr;
  ObjectId id_ = kNoObject;
  const Timeline* timeline_ = nullptr;
  bool timeline_loop_ = false;
  bool timeline_in_order_ = false;  // its moments by step: the next one is all there is to look at
  int timeline_position_ = 0;
  size_t timeline_next_ = 0;  // the first moment not passed yet, when in order
  double path_speed_ = 0;
  double path_distance_ = 0;
  // On a line of their own, read only while a delayed request waits.
  TweenQueue delayed_;
};

// An object as the class its kind was registered with. The caller names the class; debug builds
// check that it is right, release builds trust it.
template <class T>
T* object_cast(Object* object) {
  assert(object == nullptr || dynamic_cast<T*>(object) != nullptr);
  return static_cast<T*>(object);
}

}  // namespace engine
