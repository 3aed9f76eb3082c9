#include "engine/kind_registry.hpp"

#include <stdexcept>

namespace engine {

KindId KindRegistry::add(KindInfo info) {
  if (by_name_.count(info.name)) throw std::logic_error("kind registered twice: " + info.name);
  const auto id = static_cast<KindId>(kinds_.size());
  by_name_.emplace(info.name, id);
  kinds_.push_back(std::move(info));
  return id;
}

KindId KindRegistry::find(std::string_view name) const {
  const auto it = by_name_.find(name);
  return it == by_name_.end() ? -1 : it->second;
}

}  // namespace engine
