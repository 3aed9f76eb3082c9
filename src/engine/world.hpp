#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/curve_tables.hpp"
#include "engine/draw_list.hpp"
#include "engine/dressing.hpp"
#include "engine/event.hpp"
#include "engine/kind_registry.hpp"
#include "engine/object.hpp"
#include "engine/object_arena.hpp"
#include "engine/overlay.hpp"
#include "engine/particles.hpp"
#include "engine/random.hpp"
#include "engine/scene.hpp"
#include "engine/sound_tracker.hpp"
#include "engine/sprite_catalogue.hpp"
#include "engine/sprite_font.hpp"
#include "platform/platform.hpp"

namespace engine {

// The game's shared record; the world owns it and the dump reads it.
class Record {
 public:
  virtual ~Record() = default;
  virtual void write(ValueWriter& out) const = 0;
};

// Told of every scene the world enters, after the old scene's objects are gone and before the
// new scene's objects are made (what it changes then, such as the chance or the next id, the
// whole scene sees from its start), and of the end of every step.
class WorldWatcher {
 public:
  virtual ~WorldWatcher() = default;
  virtual void entering(World&, int /*scene*/) {}
  virtual void stepped(World&) {}
};

// What a world is built from: the game's data and the platform it runs on.
struct WorldSetup {
  const KindRegistry* kinds = nullptr;
  const SpriteCatalogue* sprites = nullptr;
  const SceneList* scenes = nullptr;
  platform::Platform platform;
  std::unordered_map<std::string, int> sound_lengths;  // steps
  std::uint64_t seed = 1;
};

// The object runtime: owns every live object and runs them through the fixed step order.
class World {
 public:
  enum class Phase { Idle, Tweens, Timers, Taps, Updates, Motion, SceneChange };

  explicit World(WorldSetup setup);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- the game's record
  void set_record(std::unique_ptr<Record> record) { record_ = std::move(record); }
  template <class R>
  R& record() {
    return static_cast<R&>(*record_);
  }
  template <class R>
  const R& record() const {
    return static_cast<const R&>(*record_);
  }
  const Record* record_ptr() const { return record_.get(); }

  // --- objects
  // Creates an object and runs its creation handler at once; the caller may then set fields.
  Object* create(KindName kind, double x, double y);
  template <class T>
  T* create_as(KindName kind, double x, double y) {
    return object_cast<T>(create(kind, x, y));
  }
  // Gone at once for lookups and existence tests; its memory goes at the end of the step.
  void destroy(Object* object);
  void destroy(KindName kind) { destroy(this->kind(kind)); }
  void destroy(KindId kind);
  Object* get(ObjectId id) const;
  template <class T>
  T* get_as(ObjectId id) const {
    return object_cast<T>(get(id));
  }
  // Look-ups by kind. A name that no kind has is a mistake in the caller and throws, as create
  // does; a kind id can be resolved once with kind().
  Object* first(KindId kind) const;
  Object* first(KindName kind) const { return first(this->kind(kind)); }
  template <class T>
  T* first_as(KindName kind) const {
    return object_cast<T>(first(kind));
  }
  template <class T>
  T* first_as(KindId kind) const {
    return object_cast<T>(first(kind));
  }
  bool exists(KindId kind) const { return count(kind) > 0; }
  bool exists(KindName kind) const { return exists(this->kind(kind)); }
  // Live objects of the kind.
  int count(KindId kind) const { return live_[static_cast<size_t>(kind)]; }
  // Calls f(Object&) for every live object of the kind, in creation order, without allocating.
  // Objects created meanwhile are not visited; one destroyed meanwhile is skipped.
  template <class F>
  void each(KindId kind, F&& f) const;
  template <class F>
  void each(KindName kind, F&& f) const {
    each(this->kind(kind), std::forward<F>(f));
  }
  std::vector<Object*> all(KindName kind) const;
  std::vector<Object*> all() const;
  // Every live object in creation order, without allocating.
  template <class F>
  void each_live(F&& f) const {
    for (const auto& o : objects_) {
      if (o->alive_) f(*o);
    }
  }
  size_t object_count() const { return objects_.size(); }
  // The id the next object will take. It may be set only while no object lives (a scene
  // watcher's entering): ids keep the creation order of the objects that live together.
  ObjectId next_object_id() const { return next_id_; }
  void set_next_object_id(ObjectId id);
  // Arms timer k of every object of the kind.
  void arm(KindId kind, int timer, int steps);
  void arm(KindName kind, int timer, int steps) { arm(this->kind(kind), timer, steps); }
  // The id of a kind by name; throws when no kind has it.
  KindId kind(KindName name) const {
    const KindId id = kinds_->find(name);
    if (id < 0) unknown_kind(name);
    return id;
  }
  // The id of a kind by name, -1 when no kind has it.
  KindId kind_id(KindName name) const { return kinds_->find(name); }
  const KindRegistry& kinds() const { return *kinds_; }
  const SpriteCatalogue& sprites() const { return *sprites_; }
  // The ease curves of the tweens run so far, at each of their steps.
  CurveTables& curves() { return curves_; }

  // --- activation
  void deactivate_all();
  void activate(KindName kind) { activate(this->kind(kind)); }
  void activate(KindId kind);
  void activate_all();

  // --- scenes
  void start(std::string_view scene);  // the first scene, before any step
  void goto_scene(std::string_view scene);
  void goto_scene(int index);
  std::string_view scene_name() const;
  int scene_index() const { return scene_; }
  const SceneList& scenes() const { return *scenes_; }

  // --- the step
  void step();
  std::uint64_t steps() const { return step_; }
  Phase phase() const { return phase_; }
  void queue_tap(double x, double y);
  void press_back() { back_queued_ = true; }
  bool back_pressed() const { return back_now_; }
  // What the last step was given, as it was given: its taps in order, and whether the back key
  // came (even when a platform screen took it).
  struct Tap {
    double x, y;
  };
  const std::vector<Tap>& taps_taken() const { return taps_taken_; }
  bool back_taken() const { return back_taken_; }
  double pointer_x() const { return pointer_x_; }
  double pointer_y() const { return pointer_y_; }

  Random& random() { return random_; }

  // --- sound
  void play_sound(const std::string& stem, bool loop = false);
  void stop_sound(const std::string& stem);
  bool sound_playing(const std::string& stem) const;
  int sound_length(const std::string& stem) const { return sounds_.length(stem); }

  // --- effects, drawn above every object
  // A burst thrown by an object for its own sake (a purchase's ring) may end with it: `owner`.
  void ring_burst(double x, double y, BurstSize size, std::uint32_t color,
                  const Object* owner = nullptr);
  void firework_burst(double x, double y, BurstSize size, std::uint32_t color);
  const Particles& particles() const { return particles_; }

  // --- log, services, device
  void log(const std::string& text);
  bool services_available() const;
  void post_achievement(const std::string& id, double percent);
  void post_score(const std::string& board, double value);
  const std::optional<Overlay>& overlay() const { return overlay_; }
  void open_overlay(Overlay overlay);
  void quit();
  bool quit_requested() const { return quit_; }
  platform::Platform& platform() { return platform_; }
  const platform::Platform& platform() const { return platform_; }

  // --- drawing
  FontId add_font(SpriteFont font);
  // For end-of-draw handlers: text in a sprite font, left-aligned, its top-left at (x, y).
  void draw_text(FontId font, double x, double y, std::string_view text,
                 std::uint32_t color = 0xFFFFFF, double alpha = 1.0);
  DrawList draw();
  void add_dresser(std::unique_ptr<Dresser> dresser) { dressers_.push_back(std::move(dresser)); }
  const std::vector<std::unique_ptr<Dresser>>& dressers() const { return dressers_; }
  // Not owned: a watcher outlives the world or is taken out before it goes.
  void add_watcher(WorldWatcher* watcher) { watchers_.push_back(watcher); }
  void remove_watcher(WorldWatcher* watcher) { std::erase(watchers_, watcher); }
  const std::vector<SpriteFont>& fonts() const { return fonts_; }

  // --- the step's lists, kept by objects as they gain work
  void list_tweening(Object* object);
  // An object that armed a timer inside the timer phase: its mark goes when the phase ends.
  void list_armed_now(Object* object) { armed_now_.push_back(object); }

  // --- automation
  // The events since the last take, oldest first. The queue keeps the newest kEventLimit: a run
  // that never takes them stays bounded.
  std::vector<Event> take_events();
  // How many events the queue let go since the last take.
  std::uint64_t events_dropped() const { return events_dropped_; }
  static constexpr size_t kEventLimit = 10000;
  void record_event(std::string type, std::vector<Event::Field> fields);

 private:
  void run_phase_tweens();
  void run_phase_timers();
  void run_phase_taps();
  void run_phase_updates();
  void run_phase_motion();
  void run_phase_scene_change();
  void enter_scene(int index);
  [[noreturn]] static void unknown_kind(KindName name);
  void reap();
  bool tap_overlay(double x, double y);
  void draw_overlay(DrawList& out) const;
  DrawList draw_active();
  std::vector<SpriteDraw> draw_still();
  bool shows_still() const;
  template <class F>
  void each_live_active(F&& f);
  template <class F>
  void each_listed(const std::vector<Object*>& list, F&& f);

  const KindRegistry* kinds_;
  const SpriteCatalogue* sprites_;
  const SceneList* scenes_;
  platform::Platform platform_;
  SoundTracker sounds_;
  Random random_;
  Particles particles_;
  CurveTables curves_;
  std::unique_ptr<Record> record_;

  ObjectArena arena_;
  std::vector<Object*> objects_;  // creation order, in arena_
  void free_object(Object* object);
  std::unordered_map<ObjectId, Object*> by_id_;
  // Per kind: its objects in creation order (the destroyed ones until the end of the step) and
  // how many of them live.
  std::vector<std::vector<Object*>> by_kind_;
  std::vector<int> live_;
  std::vector<KindId> kinds_with_dead_;
  // The objects each phase has to visit, in creation order: those whose class has a per-step,
  // tap or end-of-draw handler, those with tweens.
  std::vector<Object*> stepping_, tappable_, drawing_end_;
  std::vector<Object*> tweening_;
  std::vector<Object*> armed_now_;
  ObjectId next_id_ = 1;
  bool any_dead_ = false;

  std::uint64_t step_ = 0;
  Phase phase_ = Phase::Idle;
  int scene_ = -1;
  std::optional<int> next_scene_;
  std::vector<Tap> taps_;
  std::vector<Tap> taps_taken_;
  bool back_queued_ = false;
  bool back_taken_ = false;
  bool back_now_ = false;
  double pointer_x_ = 0, pointer_y_ = 0;
  bool quit_ = false;

  std::optional<Overlay> overlay_;
  std::vector<SpriteFont> fonts_;
  DrawList* drawing_ = nullptr;  // the list being filled while end-of-draw handlers run
  // The deactivated objects' picture, made at the first draw that shows it and kept while they
  // stand still, so that a frozen scene's picture does not move with the steps.
  std::optional<std::vector<SpriteDraw>> still_;
  std::deque<Event> events_;
  std::uint64_t events_dropped_ = 0;
  std::vector<std::unique_ptr<Dresser>> dressers_;
  std::vector<WorldWatcher*> watchers_;
};

template <class F>
void World::each(KindId kind, F&& f) const {
  const auto& list = by_kind_[static_cast<size_t>(kind)];
  if (live_[static_cast<size_t>(kind)] == 0) return;
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Object* o = list[i];
    if (o->alive_) f(*o);
  }
}

}  // namespace engine
