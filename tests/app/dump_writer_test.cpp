// The dump is written straight as text; it must give the bytes that a JSON tree used to give for
// the same state, on scenes rich in reals, nulls, escapes and events.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "app/dump.hpp"
#include "support/autoplay.hpp"
#include "support/game_world.hpp"
#include "support/test_world.hpp"

namespace {

// The former writer, through an ordered JSON tree, kept as the reference.
namespace tree {
using Json = nlohmann::ordered_json;

// Gives whole values a JSON integer, so 3.0 is written as 3, and keeps fractions as reals. The
// 9.0e15 bound stays under 2^53 (about 9.007e15), where each whole number still has an exact
// double, and well inside int64, so the cast cannot overflow. Negative zero equals its own floor
// and comes out as plain 0; infinity fails the test and goes on as a double, which the library
// dumps as null.
Json number(double v) {
  if (std::isnan(v)) return nullptr;
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e15) {
    return static_cast<std::int64_t>(v);
  }
  return v;
}

// Lets an object's or record's own write code fill a JSON object. It only refers to that object,
// which must outlive it. The ordered tree keeps keys in the order of the calls, so that order
// shows in the bytes.
class JsonWriter final : public engine::ValueWriter {
 public:
  explicit JsonWriter(Json& out) : out_(out) {}
  void number(std::string_view name, double value) override {
    // The qualification is needed: inside the class the member of the same name hides the free
    // function.
    out_[std::string(name)] = tree::number(value);
  }
  void numbers(std::string_view name, std::span<const double> values) override {
    // Starting from an explicit array makes an empty span come out as []; a default Json would be
    // null.
    Json list = Json::array();
    for (double v : values) list.push_back(tree::number(v));
    out_[std::string(name)] = std::move(list);
  }
  void text(std::string_view name, std::string_view value) override {
    out_[std::string(name)] = std::string(value);
  }

 private:
  Json& out_;
};

// The order of these assignments is the order of the keys in the dump, so moving one changes the
// expected bytes and breaks the comparison.
Json object_json(const engine::Object& o) {
  Json j;
  j["id"] = o.id();
  j["kind"] = std::string(o.kind_name());
  j["x"] = number(o.x);
  j["y"] = number(o.y);
  j["visible"] = o.visible;
  j["active"] = o.active();
  j["alpha"] = number(o.alpha);
  j["xscale"] = number(o.xscale);
  j["yscale"] = number(o.yscale);
  j["angle"] = number(o.angle);
  j["depth"] = o.depth;
  if (o.sprite == engine::kNoSprite) {
    j["sprite"] = nullptr;
  } else {
    j["sprite"] = std::string(o.sprite_name());
  }
  j["frame"] = number(o.frame);
  j["frame_speed"] = number(o.frame_speed);
  if (const auto box = o.bbox()) {
    j["bbox"] = {number(box->left), number(box->top), number(box->right), number(box->bottom)};
  } else {
    j["bbox"] = nullptr;
  }
  // Three outcomes: a kind without a tap area has no "tap" key at all, one with an area but no box
  // at the moment has null, and otherwise the four edges are listed.
  if (o.world().kinds().info(o.kind()).tap_area) {
    if (const auto box = o.tap_box()) {
      j["tap"] = {number(box->left), number(box->top), number(box->right), number(box->bottom)};
    } else {
      j["tap"] = nullptr;
    }
  }
  j["timers"] = o.timers();
  j["hspeed"] = number(o.hspeed);
  j["vspeed"] = number(o.vspeed);
  j["gravity"] = number(o.gravity);
  Json vars = Json::object();
  JsonWriter writer(vars);
  o.write_vars(writer);
  j["vars"] = std::move(vars);
  return j;
}

// The event's fields lie flat beside step and type, in their stored order; a field called "step"
// or "type" would overwrite the value set above it.
Json event_json(const engine::Event& e) {
  Json j;
  j["step"] = e.step;
  j["type"] = e.type;
  for (const auto& f : e.fields) {
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          // Chosen at compile time for each alternative of the variant, since number() would not
          // compile for a text value. Only doubles need its whole-number rule.
          if constexpr (std::is_same_v<V, double>) {
            j[f.name] = number(v);
          } else {
            j[f.name] = v;
          }
        },
        f.value);
  }
  return j;
}

// Builds the reference text for the whole state, compact and with the overlay last. Without a
// record, globals stays an empty object. It never writes a count of dropped events, so it is
// comparable only with dumps that leave that key out.
std::string dump_state(const engine::World& world, const std::vector<engine::Event>& events) {
  Json root;
  root["step"] = world.steps();
  root["scene"] = std::string(world.scene_name());
  Json globals = Json::object();
  if (const auto* record = world.record_ptr()) {
    JsonWriter writer(globals);
    record->write(writer);
  }
  root["globals"] = std::move(globals);
  Json objects = Json::array();
  for (const engine::Object* o : world.all()) objects.push_back(object_json(*o));
  root["objects"] = std::move(objects);
  Json list = Json::array();
  for (const auto& e : events) list.push_back(event_json(e));
  root["events"] = std::move(list);
  if (world.overlay()) {
    root["overlay"] = world.overlay()->name;
  } else {
    root["overlay"] = nullptr;
  }
  return root.dump();
}
}  // namespace tree

// An object whose own variables and state take every odd value a dump can meet.
class Odd final : public engine::Object {
 public:
  void write_vars(engine::ValueWriter& out) const override {
    out.number("nan", std::numeric_limits<double>::quiet_NaN());
    out.number("infinite", std::numeric_limits<double>::infinity());
    out.number("tiny", 1e-7);
    out.number("huge", 1e20);
    // Whole, but above the 9.0e15 bound: 9.5e15 must stay a real, unlike smaller whole numbers.
    out.number("big_whole", 9.5e15);
    out.number("minus_half", -0.5);
    out.number("third", 1.0 / 3);
    out.number("negative_zero", -0.0);
    const double list[] = {0.1, -2, std::numeric_limits<double>::quiet_NaN(), 123456.789};
    out.numbers("list", list);
    out.numbers("empty", {});
    out.text("escapes", "quote \" backslash \\ tab \t newline \n bell \a del \x7f");
    out.text("accents", "caf\xc3\xa9");
  }
};

TEST(DumpWriter, OddValuesGiveTheTreeWritersBytes) {
  testing_support::BareWorld bare;
  bare.kinds.add<Odd>("odd", "box", 0);
  bare.kinds.add<Odd>("bare", "", 3);
  bare.sprites.add({"box", 2, 10, 10, 5, 5});
  bare.make();
  engine::Object* o = bare.world->create("odd", 1.25, -3.5);
  o->xscale = -0.3;
  o->angle = 1e-5;
  o->frame_speed = 0.33;
  o->arm(4, 9);
  // As a double the sum is 0.30000000000000004, so a writer that prints too few digits gives
  // itself away.
  bare.world->create("bare", 0, 0)->alpha = 0.1 + 0.2;
  bare.world->log("line with \"quotes\" and \x01 control");
  bare.world->ring_burst(10.5, 20, engine::BurstSize::Small, 0xFF00AA);
  bare.steps(3);
  const auto events = bare.world->take_events();
  EXPECT_EQ(tree::dump_state(*bare.world, events), app::dump_state(*bare.world, events));
}

TEST(DumpWriter, APlayedGameGivesTheTreeWritersBytesAtEveryDump) {
  testing_support::GameWorld game(4);
  game.boot(12);
  testing_support::Autoplay bot(game.world());
  // The bot reads the game through the new writer; every 97 steps both writers must agree.
  for (int round = 0; round < 60; ++round) {
    // The target is counted from the bot's own steps, so each round carries on where the last one
    // stopped.
    bot.play_to_the_end(bot.steps() + 97);
    const auto events = game.world().take_events();
    // Stops at the first dump that differs, which leaves the step count in the message close to
    // the cause.
    ASSERT_EQ(tree::dump_state(game.world(), events), app::dump_state(game.world(), events))
        << "after " << bot.steps() << " steps";
  }
}

TEST(DumpWriter, EventsDroppedShowOnlyWhenTheQueueOverflowed) {
  testing_support::BareWorld bare;
  bare.make();
  for (size_t i = 0; i < engine::World::kEventLimit + 5; ++i) bare.world->log("x");
  EXPECT_EQ(bare.world->events_dropped(), 5u);
  // Read before the events are taken, because taking them sets the count back to zero, as checked
  // below.
  const auto dropped = bare.world->events_dropped();
  const auto events = bare.world->take_events();
  ASSERT_EQ(events.size(), engine::World::kEventLimit);
  const auto dump = nlohmann::json::parse(app::dump_state(*bare.world, events, dropped));
  EXPECT_EQ(dump["events_dropped"], 5);
  EXPECT_EQ(bare.world->events_dropped(), 0u);
  EXPECT_FALSE(
      nlohmann::json::parse(app::dump_state(*bare.world, {}, 0)).contains("events_dropped"));
}

}  // namespace
