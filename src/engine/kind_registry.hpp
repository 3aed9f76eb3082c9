#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/name_map.hpp"
#include "engine/object.hpp"

namespace engine {

// Every kind of object the game can create: its name, its default picture and depth, and how to
// make one. A family (cliente0..cliente4) is one class registered once per member.
struct KindInfo {
  std::string name;
  std::string sprite;  // empty for objects without a picture
  int depth = 0;
  std::function<std::unique_ptr<Object>()> make;
  // Which handlers the class has, so that the step passes over those it does not.
  Handlers handlers;
};

// The handlers a class overrides: an inherited one is Object's own and does nothing.
template <class T>
constexpr Handlers handlers_of() {
  using Step = void (Object::*)(World&);
  using Tap = void (Object::*)(World&, double, double);
  return {!std::is_same_v<decltype(&T::on_step), Step>, !std::is_same_v<decltype(&T::on_tap), Tap>,
          !std::is_same_v<decltype(&T::on_draw_end), Step>};
}

class KindRegistry {
 public:
  KindId add(KindInfo info);
  template <class T>
  KindId add(std::string name, std::string sprite, int depth) {
    return add(KindInfo{std::move(name), std::move(sprite), depth,
                        [] { return std::make_unique<T>(); }, handlers_of<T>()});
  }
  // A family member built with its index.
  template <class T>
  KindId add_member(std::string name, std::string sprite, int depth, int index) {
    return add(KindInfo{std::move(name), std::move(sprite), depth,
                        [index] { return std::make_unique<T>(index); }, handlers_of<T>()});
  }
  // -1 when no kind has the name.
  KindId find(std::string_view name) const;
  const KindInfo& info(KindId id) const { return kinds_.at(static_cast<size_t>(id)); }
  size_t size() const { return kinds_.size(); }

 private:
  std::vector<KindInfo> kinds_;
  NameMap<KindId> by_name_;
};

}  // namespace engine
