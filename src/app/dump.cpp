/*
 * Turns a running world into JSON text through one JsonOut, which appends straight to the string
 * dump_state returns. dump_state walks the live objects and the events and hands each to its own
 * writer, all sharing that JsonOut, so members come out in the order of the calls. Each key must
 * be followed by one value and each open by its close, since no tree is kept that could put them
 * right.
 */
#include "app/dump.hpp"

#include <optional>

#include "app/json_out.hpp"

namespace app {

namespace {
// Adds named members to whatever object is open in the JsonOut; the caller opens and closes that
// object around it. It holds only a reference, so the JsonOut must outlive it.
class MemberWriter final : public engine::ValueWriter {
 public:
  explicit MemberWriter(JsonOut& out) : out_(out) {}
  void number(std::string_view name, double value) override {
    out_.key(name);
    out_.number(value);
  }
  void numbers(std::string_view name, std::span<const double> values) override {
    out_.key(name);
    out_.open_array();
    for (double v : values) out_.number(v);
    out_.close_array();
  }
  void text(std::string_view name, std::string_view value) override {
    out_.key(name);
    out_.text(value);
  }

 private:
  JsonOut& out_;
};

// Without a box it writes null, because the caller has already written a key that needs a value.
void write_box(JsonOut& j, const std::optional<engine::Object::Box>& box) {
  if (!box) return j.null();
  j.open_array();
  j.number(box->left);
  j.number(box->top);
  j.number(box->right);
  j.number(box->bottom);
  j.close_array();
}

void write_object(JsonOut& j, const engine::Object& o) {
  j.open_object();
  j.key("id");
  j.unsigned_integer(o.id());
  j.key("kind");
  j.text(o.kind_name());
  j.key("x");
  j.number(o.x);
  j.key("y");
  j.number(o.y);
  j.key("visible");
  j.boolean(o.visible);
  j.key("active");
  j.boolean(o.active());
  j.key("alpha");
  j.number(o.alpha);
  j.key("xscale");
  j.number(o.xscale);
  j.key("yscale");
  j.number(o.yscale);
  j.key("angle");
  j.number(o.angle);
  j.key("depth");
  j.integer(o.depth);
  j.key("sprite");
  // The name is asked for only when there is a sprite to name.
  if (o.sprite == engine::kNoSprite) {
    j.null();
  } else {
    j.text(o.sprite_name());
  }
  j.key("frame");
  j.number(o.frame);
  j.key("frame_speed");
  j.number(o.frame_speed);
  j.key("bbox");
  write_box(j, o.bbox());
  // Where a tap must land, for a kind that takes its taps in an area of its own.
  if (o.world().kinds().info(o.kind()).tap_area) {
    // Unlike bbox, this member is absent, not null, for a kind without a tap area.
    j.key("tap");
    write_box(j, o.tap_box());
  }
  j.key("timers");
  j.open_array();
  // Timers carry no names, so a reader tells them apart by position alone.
  for (int t : o.timers()) j.integer(t);
  j.close_array();
  j.key("hspeed");
  j.number(o.hspeed);
  j.key("vspeed");
  j.number(o.vspeed);
  j.key("gravity");
  j.number(o.gravity);
  j.key("vars");  // not a kind
  // An object of their own keeps these names from clashing with the fixed members above.
  j.open_object();
  MemberWriter vars(j);
  o.write_vars(vars);
  j.close_object();
  j.close_object();
}

// Fields lie flat beside step and type, so a field must bear neither name, or the key appears
// twice.
void write_event(JsonOut& j, const engine::Event& e) {
  j.open_object();
  j.key("step");
  j.unsigned_integer(e.step);
  j.key("type");
  j.text(e.type);
  for (const auto& f : e.fields) {
    j.key(f.name);
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          // Whatever is neither double nor bool must convert to a string view; a new integer
          // alternative would not compile without its own branch.
          if constexpr (std::is_same_v<V, double>) {
            j.number(v);
          } else if constexpr (std::is_same_v<V, bool>) {
            j.boolean(v);
          } else {
            j.text(v);
          }
        },
        f.value);
  }
  j.close_object();
}
}  // namespace

std::string dump_state(const engine::World& world, const std::vector<engine::Event>& events,
                       std::uint64_t events_dropped) {
  std::string out;
  // Only an estimate, as JsonOut grows when needed: 3 objects and 2 events ask for 2048 + 1200 +
  // 240 = 3488 bytes.
  JsonOut j(out, 2048 + 400 * world.object_count() + 120 * events.size());
  j.open_object();
  j.key("step");
  j.unsigned_integer(world.steps());
  j.key("scene");
  j.text(world.scene_name());
  j.key("globals");
  j.open_object();
  if (const auto* record = world.record_ptr()) {
    MemberWriter globals(j);
    record->write(globals);
  }
  j.close_object();
  j.key("objects");
  j.open_array();
  world.each_live([&](const engine::Object& o) { write_object(j, o); });
  j.close_array();
  j.key("events");
  j.open_array();
  for (const auto& e : events) write_event(j, e);
  j.close_array();
  // Only when the queue overflowed: how many of the oldest events are missing before these.
  if (events_dropped > 0) {
    j.key("events_dropped");
    j.unsigned_integer(events_dropped);
  }
  j.key("overlay");
  if (world.overlay()) {
    j.text(world.overlay()->name);
  } else {
    j.null();
  }
  j.close_object();
  // Cuts off the unused room before the return. The destructor would cut it only after the
  // returned string is made, too late if that string was moved out.
  j.finish();
  return out;
}

}  // namespace app
