#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// A kind's name with its hash, worked out where the name is written: at compile time for a name
// in quotes, so that a look-up by name is one probe of the registry's table and no hashing.
class KindName {
 public:
  template <std::size_t N>
  consteval KindName(const char (&name)[N])  // NOLINT(google-explicit-constructor)
      : name_(name, N - 1), hash_(hash_of(name_)) {}
  // A name made while the game runs (a family member by its index) is hashed there.
  constexpr KindName(std::string_view name)  // NOLINT(google-explicit-constructor)
      : name_(name), hash_(hash_of(name)) {}
  KindName(const std::string& name)  // NOLINT(google-explicit-constructor)
      : KindName(std::string_view(name)) {}
  // A name held in a pointer; a template, so that a name in quotes still takes the way above.
  template <class T>
  requires std::is_same_v<T, const char*> KindName(T name)  // NOLINT(google-explicit-constructor)
      : KindName(std::string_view(name)) {}

  constexpr std::string_view view() const { return name_; }
  // Reads as its text wherever a name is wanted as text (registration, lists of names).
  constexpr operator std::string_view() const {
    return name_;
  }  // NOLINT(google-explicit-constructor)
  constexpr std::uint32_t hash() const { return hash_; }

  // FNV-1a: short names, few kinds; simple enough to run at compile time.
  static constexpr std::uint32_t hash_of(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (const char c : name) {
      h ^= static_cast<unsigned char>(c);
      h *= 16777619u;
    }
    return h;
  }

 private:
  std::string_view name_;
  std::uint32_t hash_;
};

}  // namespace engine
