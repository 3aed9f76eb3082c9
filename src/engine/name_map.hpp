#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Looked up by any string-like key without building a std::string first.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

}  // namespace engine
