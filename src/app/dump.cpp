#include "app/dump.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

namespace app {

namespace {
using Json = nlohmann::ordered_json;

// Whole numbers print as integers, reals keep their fraction, and a value with none is null.
Json number(double v) {
  if (std::isnan(v)) return nullptr;
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e15) {
    return static_cast<std::int64_t>(v);
  }
  return v;
}

class JsonWriter final : public engine::ValueWriter {
 public:
  explicit JsonWriter(Json& out) : out_(out) {}
  void number(std::string_view name, double value) override {
    out_[std::string(name)] = app::number(value);
  }
  void numbers(std::string_view name, std::span<const double> values) override {
    Json list = Json::array();
    for (double v : values) list.push_back(app::number(v));
    out_[std::string(name)] = std::move(list);
  }
  void text(std::string_view name, std::string_view value) override {
    out_[std::string(name)] = std::string(value);
  }

 private:
  Json& out_;
};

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

Json event_json(const engine::Event& e) {
  Json j;
  j["step"] = e.step;
  j["type"] = e.type;
  for (const auto& f : e.fields) {
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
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
}  // namespace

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

}  // namespace app
