/*
 * Forwards saves and posts to the wrapped objects, queues repeats of them where a pending list is
 * given, then calls the saved hook. The inner call comes first, so the hook runs after the work.
 * Queued repeats hold the inner object by reference, so it must outlive them.
 */
#include "platform/write_through.hpp"

namespace platform {

void WriteThroughStorage::open(const std::string& name) {
  name_ = name;
  written_.clear();
  inner_.open(name);
}

void WriteThroughStorage::write(const std::string& section, const std::string& key, double value) {
  inner_.write(section, key, value);
  if (pending_) written_.push_back({section, key, value});
}

void WriteThroughStorage::close() {
  inner_.close();
  if (pending_ && !written_.empty()) {
    // Only the keys this save wrote: the file read back keeps every other key as it found it.
    pending_->add([&inner = inner_, name = name_, keys = std::move(written_)] {
      // On the inner storage, so that a repeat neither queues another nor calls the hook.
      inner.open(name);
      for (const auto& k : keys) inner.write(k.section, k.key, k.value);
      inner.close();
    });
  }
  // Needed after the move too, which leaves the vector in an unspecified state.
  written_.clear();
  if (saved_) saved_();
}

void WriteThroughServices::post_achievement(const std::string& id, double percent) {
  // An unavailable service still gets the call, but nothing is queued and the hook is not called.
  const bool posted = inner_.available();
  inner_.post_achievement(id, percent);
  if (!posted) return;
  if (pending_)
    pending_->add([&inner = inner_, id, percent] { inner.post_achievement(id, percent); });
  if (saved_) saved_();
}

void WriteThroughServices::post_score(const std::string& board, double value) {
  const bool posted = inner_.available();
  inner_.post_score(board, value);
  if (!posted) return;
  if (pending_) pending_->add([&inner = inner_, board, value] { inner.post_score(board, value); });
  if (saved_) saved_();
}

}  // namespace platform
