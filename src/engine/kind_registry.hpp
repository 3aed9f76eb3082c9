#pragma once

#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/kind_name.hpp"
#include "engine/object.hpp"
#include "engine/scene_geometry.hpp"

namespace engine {

// Every kind of object the game can create: its name, its default picture and depth, and how to
// make one. A family (cliente0..cliente4) is one class registered once per member.
struct KindInfo {
  std::string name;
  std::string sprite;  // empty for objects without a picture
  int depth = 0;
  // How to make one: the room it takes, and its construction in such a room (aligned as an
  // Object), which the world gives from its own arena.
  size_t size = 0;
  std::function<Object*(void* room)> make;
  // Which handlers the class has, so that the step passes over those it does not.
  Handlers handlers;
  // What a scene holding the kind must have ready besides its own picture: the pictures it can
  // take or put up (another look, a screen it opens) and the kinds it can create.
  std::vector<std::string> shows;
  std::vector<std::string> makes;
  // For a kind that shows one frame of its own picture, chosen from the world when it is made:
  // that frame, worked out the same way.
  std::function<int(const World&)> one_frame;
  // Scene pixels around the origin that take a tap instead of the picture's box, for a control
  // whose picture is smaller than a finger: it holds the picture at rest and stays put, neither
  // scaled nor mirrored, while the picture pulses or twitches.
  std::optional<Object::Box> tap_area;
};

// The handlers a class overrides: an inherited one is Object's own and does nothing.
template <class T>
constexpr Handlers handlers_of() {
  using Step = void (Object::*)(World&);
  using Tap = void (Object::*)(World&, double, double);
  return {!std::is_same_v<decltype(&T::on_step), Step>, !std::is_same_v<decltype(&T::on_tap), Tap>,
          !std::is_same_v<decltype(&T::on_draw_end), Step>};
}

// A tap area centred on the origin, a finger's size unless asked for more.
constexpr Object::Box finger_box(double width = kFingerSize, double height = kFingerSize) {
  return {-width / 2, -height / 2, width / 2, height / 2};
}

class KindRegistry {
 public:
  KindId add(KindInfo info);
  template <class T>
  KindId add(std::string name, std::string sprite, int depth) {
    static_assert(alignof(T) <= alignof(Object));
    return add(KindInfo{std::move(name),
                        std::move(sprite),
                        depth,
                        sizeof(T),
                        [](void* room) -> Object* { return new (room) T(); },
                        handlers_of<T>(),
                        {},
                        {},
                        {},
                        {}});
  }
  // A family member built with its index.
  template <class T>
  KindId add_member(std::string name, std::string sprite, int depth, int index) {
    static_assert(alignof(T) <= alignof(Object));
    return add(KindInfo{std::move(name),
                        std::move(sprite),
                        depth,
                        sizeof(T),
                        [index](void* room) -> Object* { return new (room) T(index); },
                        handlers_of<T>(),
                        {},
                        {},
                        {},
                        {}});
  }
  void shows(KindId kind, std::vector<std::string> sprites);
  void makes(KindId kind, std::vector<std::string> kinds);
  void shows_one_frame(KindId kind, std::function<int(const World&)> frame);
  // Left, top, right and bottom from the origin, in scene pixels: the box that takes a tap while
  // the picture has a size on the screen.
  void taps_within(KindId kind, Object::Box around_origin);
  // -1 when no kind has the name.
  KindId find(KindName name) const {
    if (slots_.empty()) return -1;
    for (size_t i = name.hash() & mask_;; i = (i + 1) & mask_) {
      const Slot& slot = slots_[i];
      if (slot.id < 0) return -1;
      if (slot.hash == name.hash() && slot.name == name.view()) return slot.id;
    }
  }
  const KindInfo& info(KindId id) const { return kinds_.at(static_cast<size_t>(id)); }
  size_t size() const { return kinds_.size(); }

 private:
  // An open-addressed table of the names, at most half full: a look-up by a name's hash is
  // usually one probe and one comparison.
  struct Slot {
    std::uint32_t hash = 0;
    KindId id = -1;
    std::string name;
  };
  void place(KindId id);

  std::vector<KindInfo> kinds_;
  std::vector<Slot> slots_;
  size_t mask_ = 0;
};

}  // namespace engine
