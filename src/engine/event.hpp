#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// Something the platform was asked to do, kept for the automation dump.
struct Event {
  using Value = std::variant<double, std::string, bool>;
  struct Field {
    std::string name;
    Value value;
  };
  std::uint64_t step = 0;
  std::string type;
  std::vector<Field> fields;
};

}  // namespace engine
