/*
 * Lets a test read an object's numeric variables by name: the constructor has the object write
 * them into a map, and lookups use that copy.
 */
#pragma once

#include <limits>
#include <map>
#include <string>

#include "engine/object.hpp"
#include "engine/value_writer.hpp"

namespace testing_support {

// Reads an object's own variables as the dump shows them.
class ObjectVars final : public engine::ValueWriter {
 public:
  explicit ObjectVars(const engine::Object& object) { object.write_vars(*this); }
  double operator[](const std::string& name) const {
    const auto it = numbers_.find(name);
    return it == numbers_.end() ? std::numeric_limits<double>::quiet_NaN() : it->second;
  }
  void number(std::string_view name, double value) override { numbers_[std::string(name)] = value; }
  void numbers(std::string_view, std::span<const double>) override {}
  void text(std::string_view, std::string_view) override {}

 private:
  std::map<std::string, double> numbers_;
};

// Takes a new snapshot on each call. A null object or unknown name gives NaN, which equals
// nothing, so an equality check on it fails.
inline double var(const engine::Object* object, const std::string& name) {
  return object ? ObjectVars(*object)[name] : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace testing_support
