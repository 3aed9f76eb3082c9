/*
 * Runs one world: it makes and frees objects, steps them, changes scenes and builds the frames to
 * draw. A step goes through fixed phases over lists kept in creation order. Destroying an object
 * only marks it dead; reap later takes it out of the lists and frees it, so pointers hold while a
 * phase walks. Taps, the back key and scene requests wait until the step reaches them. Sounds,
 * bursts, logs and service calls also leave entries in a bounded event record. While a dresser
 * asks for a still, draw lays a kept picture of the inactive objects beneath the active ones.
 */
#include "engine/world.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {

// The per-kind lists and counts are indexed by KindId and sized here from the kinds registered so
// far; with no kinds they are empty.
World::World(WorldSetup setup)
    : kinds_(setup.kinds),
      sprites_(setup.sprites),
      scenes_(setup.scenes),
      platform_(setup.platform),
      sounds_(std::move(setup.sound_lengths)),
      random_(setup.seed),
      by_kind_(kinds_ ? kinds_->size() : 0),
      live_(kinds_ ? kinds_->size() : 0, 0) {}

World::~World() {
  for (Object* o : objects_) free_object(o);
}

// The size is read first, because kind_ is gone once the destructor has run. It must be the size
// create asked the arena for, since freed places are kept by size.
void World::free_object(Object* object) {
  const size_t size = kinds_->info(object->kind_).size;
  object->~Object();
  arena_.release(object, size);
}

// ---------------------------------------------------------------- objects

Object* World::create(KindName kind, double x, double y) {
  const KindId id = this->kind(kind);
  const auto& info = kinds_->info(id);
  void* room = arena_.allocate(info.size);
  Object* object = nullptr;
  try {
    object = info.make(room);
  } catch (...) {
    // When make throws there is no object to destroy, so only its room goes back.
    arena_.release(room, info.size);
    throw;
  }
  object->world_ = this;
  object->id_ = next_id_++;
  object->kind_ = id;
  object->sprites_ = sprites_;
  object->depth = info.depth;
  object->sprite = info.sprite.empty() ? kNoSprite : sprites_->find(info.sprite);
  object->x = x;
  object->y = y;
  Object* raw = object;
  // Ids grow with each creation, so adding at the end keeps this list and those below in id order.
  objects_.push_back(object);
  by_id_.emplace(raw->id_, raw);
  by_kind_[static_cast<size_t>(id)].push_back(raw);
  if (info.handlers.step) stepping_.push_back(raw);
  if (info.handlers.tap) tappable_.push_back(raw);
  if (info.handlers.draw_end) drawing_end_.push_back(raw);
  ++live_[static_cast<size_t>(id)];
  // Comes last, so that the handler finds its object complete and listed. If it destroys the
  // object, the pointer returned is to a dead one, whose memory stays until reap.
  raw->on_create(*this);
  return raw;
}

// Null or an already dead object is ignored, so destroying twice counts once. The id stops
// resolving at once, but the lists keep the pointer until reap.
void World::destroy(Object* object) {
  if (!object || !object->alive_) return;
  object->alive_ = false;
  by_id_.erase(object->id_);
  // True only for the first death since the last reap, so a kind is listed once. With three
  // objects listed, the first death leaves 2 live and 2 + 1 == 3; the second leaves 1, and 1 + 1
  // is not 3. Creating adds one to both sides and does not upset this.
  if (--live_[static_cast<size_t>(object->kind_)] + 1 ==
      static_cast<int>(by_kind_[static_cast<size_t>(object->kind_)].size())) {
    kinds_with_dead_.push_back(object->kind_);  // its first death this step
  }
  any_dead_ = true;
}

void World::destroy(KindId kind) {
  each(kind, [this](Object& o) { destroy(&o); });
}

void World::unknown_kind(KindName name) {
  throw std::invalid_argument("unknown kind: " + std::string(name.view()));
}

Object* World::get(ObjectId id) const {
  const auto it = by_id_.find(id);
  return it == by_id_.end() ? nullptr : it->second;
}

// Gives the oldest live object of the kind, active or not. The count spares a walk through a list
// that holds only dead ones.
Object* World::first(KindId kind) const {
  if (live_[static_cast<size_t>(kind)] == 0) return nullptr;
  for (Object* o : by_kind_[static_cast<size_t>(kind)]) {
    if (o->alive_) return o;
  }
  return nullptr;
}

std::vector<Object*> World::all(KindName kind) const {
  std::vector<Object*> out;
  each(kind, [&](Object& o) { out.push_back(&o); });
  return out;
}

// A copy, inactive objects included, so the caller may create or destroy while going through it.
std::vector<Object*> World::all() const {
  std::vector<Object*> out;
  for (const auto& o : objects_) {
    if (o->alive_) out.push_back(o);
  }
  return out;
}

// Ids must keep growing while objects exist, or two could share one and the lists would lose their
// order. Dead objects not yet reaped also count as present here.
void World::set_next_object_id(ObjectId id) {
  if (!objects_.empty() || id == kNoObject) {
    throw std::logic_error("the next object id is set only in a scene without objects");
  }
  next_id_ = id;
}

void World::arm(KindId kind, int timer, int steps) {
  each(kind, [&](Object& o) { o.arm(timer, steps); });
}

// ---------------------------------------------------------------- activation

void World::deactivate_all() {
  for (auto& o : objects_) o->set_active(false);
  // The kept still shows the objects that were inactive when it was made, so a change in who is
  // active makes it stale; the next draw that needs it builds another.
  still_.reset();
}

void World::activate(KindId kind) {
  each(kind, [](Object& o) { o.set_active(true); });
  still_.reset();
}

void World::activate_all() {
  for (auto& o : objects_) o->set_active(true);
  still_.reset();
}

// ---------------------------------------------------------------- scenes

namespace {
int scene_index_of(const SceneList& scenes, std::string_view name) {
  for (size_t i = 0; i < scenes.size(); ++i) {
    if (scenes[i].name == name) return static_cast<int>(i);
  }
  throw std::invalid_argument("unknown scene: " + std::string(name));
}
}  // namespace

// Enters the scene at once, where goto_scene only leaves a request for the scene phase of a step.
void World::start(std::string_view scene) {
  enter_scene(scene_index_of(*scenes_, scene));
}

// The name is looked up now, so an unknown one throws at the caller and not later in the step. A
// second request before the change replaces the first.
void World::goto_scene(std::string_view scene) {
  next_scene_ = scene_index_of(*scenes_, scene);
}

void World::goto_scene(int index) {
  // An index out of range is ignored and leaves an earlier request standing.
  if (index < 0 || index >= static_cast<int>(scenes_->size())) return;
  next_scene_ = index;
}

std::string_view World::scene_name() const {
  return scene_ < 0 ? std::string_view{} : (*scenes_)[static_cast<size_t>(scene_)].name;
}

// Frees the old objects on the spot, so it must not run while a phase is walking the lists; step
// calls it after the last of those walks.
void World::enter_scene(int index) {
  for (Object* o : objects_) destroy(o);
  reap();
  // A burst belongs to the scene it was thrown in, like the objects that threw it.
  particles_.clear();
  // So does a platform screen: one opened under a closing curtain would stay over the next
  // scene, taking its taps while it runs.
  overlay_.reset();
  still_.reset();
  scene_ = index;
  const auto& scene = (*scenes_)[static_cast<size_t>(index)];
  record_event("scene", {{"to", scene.name}});
  // Watchers hear of the change between the two scenes: the old objects are freed and scene_ names
  // the new one, but none of its placements has been created, so the next object id can still be
  // set.
  for (WorldWatcher* watcher : watchers_) watcher->entering(*this, index);
  for (const auto& p : scene.objects) {
    if (kinds_->find(p.kind) < 0) continue;  // a test holds every placed kind registered
    Object* o = create(p.kind, p.x, p.y);
    // Set after create, so on_create still sees the kind's own depth, and a depth given here wins
    // over one the handler chose.
    if (p.depth) o->depth = *p.depth;
  }
}

// ---------------------------------------------------------------- the step

template <class F>
void World::each_listed(const std::vector<Object*>& list, F&& f) {
  // Objects created during a phase join from the next phase on.
  const size_t count = list.size();
  // Goes by index, because a handler that creates an object may make the list grow and move. The
  // flags are read at each turn, so an object destroyed or deactivated earlier in the walk is
  // passed over.
  for (size_t i = 0; i < count; ++i) {
    Object* o = list[i];
    if (o->alive_ && o->active_) f(*o);
  }
}

namespace {
// Inserts an object into a list kept in creation order (ids only grow); returns its place.
size_t insert_in_order(std::vector<Object*>& list, Object* object) {
  // Finds the first object with a larger id: 5 put into 3, 7, 9 goes before 7, at place 1.
  const auto at = std::upper_bound(list.begin(), list.end(), object->id(),
                                   [](ObjectId id, const Object* o) { return id < o->id(); });
  // The insert may move the list: its begin is read only after it.
  const auto placed = list.insert(at, object);
  return static_cast<size_t>(placed - list.begin());
}
}  // namespace

// The flag stands for being in the list: it is set here and cleared when the tween phase drops the
// object. Nothing here looks for the object first, so listing it twice would advance it twice a
// step.
void World::list_tweening(Object* object) {
  object->listed_tweening_ = true;
  insert_in_order(tweening_, object);
}

template <class F>
void World::each_live_active(F&& f) {
  // Objects created during a phase join from the next phase on.
  const size_t count = objects_.size();
  for (size_t i = 0; i < count; ++i) {
    Object* o = objects_[i];
    if (o->alive_ && o->active_) f(*o);
  }
}

void World::step() {
  // Counted first, so the events and sounds of this step carry its number.
  ++step_;
  back_now_ = back_queued_;
  // Stays true for this step even when an overlay uses the key up, whereas back_now_ is then
  // cleared and the game does not see the press.
  back_taken_ = back_queued_;
  back_queued_ = false;
  if (back_now_ && overlay_) {
    overlay_.reset();  // the back key closes the platform's screen, not the game's
    back_now_ = false;
  }
  // The order matters to handlers: what a tap changes is seen by on_step in the same step, and
  // motion follows both.
  run_phase_tweens();
  run_phase_timers();
  run_phase_taps();
  run_phase_updates();
  run_phase_motion();
  run_phase_scene_change();
  phase_ = Phase::Idle;
  // The phases are over, so nothing walks the lists while objects are freed, and the dressers and
  // watchers below do not meet those that died in them.
  reap();
  for (const auto& d : dressers_) d->after_step(*this);
  for (WorldWatcher* watcher : watchers_) watcher->stepped(*this);
}

void World::run_phase_tweens() {
  phase_ = Phase::Tweens;
  // No handler runs here, so the list cannot change under the loop, and the objects that have
  // no tween left leave it while they are at hand.
  size_t kept = 0;
  const size_t count = tweening_.size();
  for (size_t i = 0; i < count; ++i) {
    Object* o = tweening_[i];
    if (o->alive_ && o->active_ && o->has_tweens()) o->advance_tweens(curves_);
    // Packs the list in place: if the second of three is done, the third moves to place 1 and the
    // size becomes 2. An inactive object with tweens left stays listed without advancing, and goes
    // on once it is active again.
    if (o->has_tweens()) {
      tweening_[kept++] = o;
    } else {
      o->listed_tweening_ = false;
    }
  }
  tweening_.resize(kept);
}

void World::run_phase_timers() {
  phase_ = Phase::Timers;
  // A handler may give timer work to an object that comes later in creation order: it counts
  // down when the walk reaches it, unless that is a timer just armed. One created in this phase
  // waits for the next step.
  each_live_active([this](Object& o) {
    if (!o.has_timer_work()) return;
    o.run_timers(*this);
    // The object's own timer may have destroyed or deactivated it, so both flags are read again.
    if (o.alive_ && o.active_) o.advance_timeline();
  });
  // Dead ones too: their memory stays until the end of the step.
  for (Object* o : armed_now_) o->armed_now_mask_ = 0;
  // reap does not go through this list, so a pointer left in it would outlast its object.
  armed_now_.clear();
}

void World::run_phase_taps() {
  phase_ = Phase::Taps;
  // Taps queued by a handler during this phase land in the other list and wait for the next step.
  taps_taken_.swap(taps_);
  taps_.clear();
  for (const auto& tap : taps_taken_) {
    pointer_x_ = tap.x;
    pointer_y_ = tap.y;
    // Asked anew for each tap, so a screen opened by one tap takes the next one of the same step.
    if (tap_overlay(tap.x, tap.y)) continue;
    each_listed(tappable_, [&](Object& o) {
      // Activation can change inside the loop: a tap handler may deactivate everything.
      if (!o.alive_ || !o.active_) return;
      const auto box = o.tap_box();
      // All four edges belong to the box. The walk does not stop at a hit: objects that overlap
      // each get the tap, in creation order.
      if (box && tap.x >= box->left && tap.x <= box->right && tap.y >= box->top &&
          tap.y <= box->bottom) {
        o.on_tap(*this, tap.x, tap.y);
      }
    });
  }
}

void World::run_phase_updates() {
  phase_ = Phase::Updates;
  each_listed(stepping_, [&](Object& o) { o.on_step(*this); });
}

void World::run_phase_motion() {
  phase_ = Phase::Motion;
  each_live_active([](Object& o) {
    if (!o.still()) o.advance_motion();
  });
  // The bursts belong to the frozen scene too: they wait with it and go on when it does.
  if (particles_.idle() || !shows_still()) particles_.advance();
}

void World::run_phase_scene_change() {
  phase_ = Phase::SceneChange;
  if (!next_scene_) return;
  const int next = *next_scene_;
  // Cleared before entering, so a goto_scene made while the new scene is being set up is kept for
  // the next step.
  next_scene_.reset();
  enter_scene(next);
}

void World::reap() {
  if (!any_dead_) return;
  for (const KindId kind : kinds_with_dead_) {
    std::erase_if(by_kind_[static_cast<size_t>(kind)], [](const Object* o) { return !o->alive_; });
  }
  kinds_with_dead_.clear();
  const auto dead = [](const Object* o) { return !o->alive_; };
  // These lists hold plain pointers and read alive_, so they must let go of the dead before the
  // objects are freed below.
  for (auto* list : {&stepping_, &tappable_, &drawing_end_, &tweening_}) {
    std::erase_if(*list, dead);
  }
  // Freeing inside the test works because erase_if asks once about each element and does not look
  // into a removed object again.
  std::erase_if(objects_, [this](Object* o) {
    if (o->alive_) return false;
    free_object(o);
    return true;
  });
  any_dead_ = false;
}

void World::queue_tap(double x, double y) {
  taps_.push_back({x, y});
}

// ---------------------------------------------------------------- sound

void World::play_sound(const std::string& stem, bool loop) {
  sounds_.play(stem, loop, step_);
  record_event("sound", {{"play", stem}, {"loop", loop}});  // not a kind
  if (platform_.audio) platform_.audio->play(stem, loop);
}

void World::stop_sound(const std::string& stem) {
  sounds_.stop(stem);
  record_event("sound", {{"stop", stem}});  // not a kind
  if (platform_.audio) platform_.audio->stop(stem);
}

bool World::sound_playing(const std::string& stem) const {
  return sounds_.playing(stem, step_);
}

// ---------------------------------------------------------------- effects

namespace {
std::string size_name(BurstSize size) {
  switch (size) {
    case BurstSize::Small:
      return "small";
    case BurstSize::Medium:
      return "medium";
    case BurstSize::Large:
      return "large";
  }
  return "large";
}

// Writes the low 24 bits as six digits, highest first, and drops anything above: 0x00FF8000
// becomes "0xFF8000".
std::string colour_text(std::uint32_t color) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "0x";
  for (int shift = 20; shift >= 0; shift -= 4) out += kHex[(color >> shift) & 0xF];
  return out;
}
}  // namespace

void World::ring_burst(double x, double y, BurstSize size, std::uint32_t color,
                       const Object* owner) {
  record_event("effect", {{"effect", std::string("ring")},
                          {"size", size_name(size)},
                          {"x", x},
                          {"y", y},
                          {"color", colour_text(color)}});
  // The burst keeps the owner's id and not its pointer, so it may outlast the object; 0 stands for
  // no owner.
  particles_.ring(x, y, size, color, owner ? owner->id() : 0);
}

void World::firework_burst(double x, double y, BurstSize size, std::uint32_t color) {
  record_event("effect", {{"effect", std::string("firework")},
                          {"size", size_name(size)},
                          {"x", x},
                          {"y", y},
                          {"color", colour_text(color)}});
  particles_.firework(x, y, size, color);
}

// ---------------------------------------------------------------- log, services, device

void World::log(const std::string& text) {
  record_event("log", {{"text", text}});
  if (platform_.log) platform_.log->line(text);
}

bool World::services_available() const {
  return platform_.services && platform_.services->available();
}

void World::post_achievement(const std::string& id, double percent) {
  // Without services nothing is recorded either, unlike sounds and logs, which leave their event
  // even with no device.
  if (!services_available()) return;
  record_event("services",
               {{"call", std::string("achievement")}, {"id", id}, {"percent", percent}});
  platform_.services->post_achievement(id, percent);
}

void World::post_score(const std::string& board, double value) {
  if (!services_available()) return;
  record_event("services", {{"call", std::string("score")}, {"board", board}, {"value", value}});
  platform_.services->post_score(board, value);
}

// Replaces a screen already open, without running anything of its buttons.
void World::open_overlay(Overlay overlay) {
  overlay_ = std::move(overlay);
}

// Tells whether a screen took the tap. An open one takes it even where no button lies, so it does
// not reach the objects beneath. Where buttons overlap, the first in the list wins.
bool World::tap_overlay(double x, double y) {
  if (!overlay_) return false;
  for (const auto& b : overlay_->buttons) {
    if (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom) {
      if (!b.url.empty()) {
        record_event("device", {{"call", std::string("open_url")}, {"url", b.url}});
        if (platform_.device) platform_.device->open_url(b.url);
      }
      const auto then = b.then;  // the button goes with its screen
      overlay_.reset();
      if (then) then(*this);
      return true;
    }
  }
  if (overlay_->close_on_any_tap) overlay_.reset();
  return true;
}

void World::quit() {
  quit_ = true;
  record_event("quit", {});
}

// ---------------------------------------------------------------- drawing

FontId World::add_font(SpriteFont font) {
  fonts_.push_back(std::move(font));
  // An id is the font's place in the list, so fonts must keep their order.
  return static_cast<FontId>(fonts_.size() - 1);
}

void World::draw_text(FontId font, double x, double y, std::string_view text, std::uint32_t color,
                      double alpha) {
  // There is a frame to write to only while draw_active runs the on_draw_end handlers; text drawn
  // at another time is dropped.
  if (!drawing_ || font < 0 || font >= static_cast<FontId>(fonts_.size())) return;
  const auto& f = fonts_[static_cast<size_t>(font)];
  double pen = x;
  for (char c : text) {
    if (!f.has(c)) continue;
    // A space moves the pen without a picture; a character the font lacks does neither. With
    // widths of 10 and a separation of 2, "A B" from 100 puts A at 100 and B at 124.
    if (c != ' ') drawing_->texts.push_back({f.strip, f.glyph(c), pen, y, 1, 1, 0, alpha, color});
    pen += f.advance(c);
  }
}

bool World::shows_still() const {
  return std::any_of(dressers_.begin(), dressers_.end(),
                     [this](const auto& d) { return d->shows_still(*this); });
}

DrawList World::draw() {
  if (!shows_still()) {
    // Dropped when the freeze ends, so the next one takes a new picture.
    still_.reset();
    return draw_active();
  }
  if (!still_) still_ = draw_still();
  DrawList out = draw_active();
  // Put in front, because sprites are drawn in list order and the active objects must cover the
  // still.
  out.sprites.insert(out.sprites.begin(), still_->begin(), still_->end());
  // Drawn above every object, the frozen scene's bursts would stand over what covers it.
  out.particles.clear();
  return out;
}

// The still objects drawn as if they were the active ones, and the active ones left out; their
// texts and decorations go with their sprites, all beneath what is active now.
std::vector<SpriteDraw> World::draw_still() {
  // Swapping the flags twice leaves each object as it was. In between, draw_active and its
  // handlers take the inactive objects for the active ones.
  for (auto& o : objects_) o->active_ = !o->active_;
  DrawList frame = draw_active();
  for (auto& o : objects_) o->active_ = !o->active_;
  std::vector<SpriteDraw> out = std::move(frame.sprites);
  out.insert(out.end(), frame.texts.begin(), frame.texts.end());
  out.insert(out.end(), frame.top.begin(), frame.top.end());
  return out;
}

DrawList World::draw_active() {
  DrawList out;
  Dressing dressing;
  for (const auto& d : dressers_) d->dress(*this, dressing);
  std::vector<Dressing::Placed> shown;
  for (const auto& o : objects_) {
    if (!o->alive_ || !o->active_ || !o->visible || o->sprite == kNoSprite) continue;
    if (dressing.hides(o->kind_)) continue;
    const int frames = std::max(1, o->frame_count());
    // Wraps any frame number into range, negative ones too: with 4 frames, -1 gives 3 and 9 gives
    // 1. The minimum of 1 above avoids dividing by zero.
    const int frame = ((static_cast<int>(o->frame) % frames) + frames) % frames;
    shown.push_back(
        {o->depth,
         {o->sprite, frame, o->x, o->y, o->xscale, o->yscale, o->angle, o->alpha, 0xFFFFFF}});
  }
  shown.insert(shown.end(), dressing.among.begin(), dressing.among.end());
  // Deeper first; equal depths keep creation order, decorations after the objects.
  std::stable_sort(
      shown.begin(), shown.end(),
      [](const Dressing::Placed& a, const Dressing::Placed& b) { return a.depth > b.depth; });
  out.sprites.reserve(shown.size());
  for (const auto& s : shown) out.sprites.push_back(s.draw);
  drawing_ = &out;
  const size_t count = drawing_end_.size();
  for (size_t i = 0; i < count; ++i) {
    Object* o = drawing_end_[i];
    // The sprite is not asked for, so an object without one can still draw text here.
    if (o->alive_ && o->active_ && o->visible && !dressing.hides(o->kind_)) o->on_draw_end(*this);
  }
  drawing_ = nullptr;
  particles_.draw(out.particles, [this](Particles::Owner id) {
    const Object* o = get(id);
    return !o || !o->alive();
  });
  out.top = std::move(dressing.top);
  out.words = std::move(dressing.words);
  draw_overlay(out);
  return out;
}

// ---------------------------------------------------------------- automation

void World::record_event(std::string type, std::vector<Event::Field> fields) {
  // At the limit the oldest event makes room for the new one, and the loss is counted.
  if (events_.size() >= kEventLimit) {
    events_.pop_front();
    ++events_dropped_;
  }
  events_.push_back({step_, std::move(type), std::move(fields)});
}

std::vector<Event> World::take_events() {
  std::vector<Event> out(std::make_move_iterator(events_.begin()),
                         std::make_move_iterator(events_.end()));
  events_.clear();
  // The count starts again with the list, so whoever wants it must read it before taking the
  // events.
  events_dropped_ = 0;
  return out;
}

}  // namespace engine
