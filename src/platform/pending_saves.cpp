#include "platform/pending_saves.hpp"

#include <algorithm>

namespace platform {

size_t PendingSaves::redo() {
  // A save made again goes to the storage itself, never back into this queue; the count is
  // taken first all the same.
  const size_t count = saves_.size();
  for (size_t i = 0; i < count; ++i) saves_[i]();
  return count;
}

void PendingSaves::landed(size_t count) {
  saves_.erase(saves_.begin(),
               saves_.begin() + static_cast<std::ptrdiff_t>(std::min(count, saves_.size())));
}

}  // namespace platform
