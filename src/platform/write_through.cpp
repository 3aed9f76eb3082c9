/*
 * Passes calls on to the wrapped object and runs the hook only after the inner call has returned,
 * so the hook finds the work done.
 */
#include "platform/write_through.hpp"

namespace platform {

void WriteThroughStorage::close() {
  inner_.close();
  if (saved_) saved_();
}

void WriteThroughServices::post_achievement(const std::string& id, double percent) {
  // Asked before the post, so the answer is the state the post started in.
  const bool posted = inner_.available();
  inner_.post_achievement(id, percent);
  if (posted && saved_) saved_();
}

void WriteThroughServices::post_score(const std::string& board, double value) {
  const bool posted = inner_.available();
  inner_.post_score(board, value);
  if (posted && saved_) saved_();
}

}  // namespace platform
