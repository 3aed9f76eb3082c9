#pragma once

#include <span>
#include <string_view>

namespace engine {

// Where the automation dump gets named values from: the global record and each object's own
// variables. A value that has none yet is written as NaN and shows as null.
class ValueWriter {
 public:
  virtual ~ValueWriter() = default;
  virtual void number(std::string_view name, double value) = 0;
  virtual void numbers(std::string_view name, std::span<const double> values) = 0;
  virtual void text(std::string_view name, std::string_view value) = 0;
};

}  // namespace engine
