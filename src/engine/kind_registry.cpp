/*
 * Keeps the kinds in a list indexed by id, with a hash table of names beside it that leads back to
 * those ids. Kinds are added first, and the other calls then extend an entry by its id.
 */
#include "engine/kind_registry.hpp"

#include <stdexcept>

namespace engine {

KindId KindRegistry::add(KindInfo info) {
  if (find(info.name) >= 0) throw std::logic_error("kind registered twice: " + info.name);
  const auto id = static_cast<KindId>(kinds_.size());
  kinds_.push_back(std::move(info));
  // The table doubles before it is over half full: 64 slots serve 32 kinds, and the 33rd (66 > 64)
  // brings 128. A new mask moves names, so all are placed again.
  if (2 * kinds_.size() > slots_.size()) {
    slots_.assign(slots_.empty() ? 64 : 2 * slots_.size(), Slot{});
    mask_ = slots_.size() - 1;
    for (KindId k = 0; k < static_cast<KindId>(kinds_.size()); ++k) place(k);
  } else {
    place(id);
  }
  return id;
}

void KindRegistry::place(KindId id) {
  const KindName name(kinds_[static_cast<size_t>(id)].name);
  size_t i = name.hash() & mask_;
  while (slots_[i].id >= 0) i = (i + 1) & mask_;
  // The slot owns its name, since a view would dangle when the list of kinds grows.
  slots_[i] = {name.hash(), id, std::string(name.view())};
}

void KindRegistry::shows(KindId kind, std::vector<std::string> sprites) {
  auto& list = kinds_.at(static_cast<size_t>(kind)).shows;
  list.insert(list.end(), sprites.begin(), sprites.end());
}

void KindRegistry::shows_one_frame(KindId kind, std::function<int(const World&)> frame) {
  kinds_.at(static_cast<size_t>(kind)).one_frame = std::move(frame);
}

void KindRegistry::taps_within(KindId kind, Object::Box around_origin) {
  kinds_.at(static_cast<size_t>(kind)).tap_area = around_origin;
}

void KindRegistry::makes(KindId kind, std::vector<std::string> kinds) {
  auto& list = kinds_.at(static_cast<size_t>(kind)).makes;
  list.insert(list.end(), kinds.begin(), kinds.end());
}

}  // namespace engine
