#pragma once

#include <set>
#include <string>

#include "platform/log.hpp"

namespace platform {

// Passes each distinct line on once: a failure that comes back at every save is said once, and
// a different one is still said. Lines must not carry what changes from one try to the next.
class OnceLog final : public Log {
 public:
  explicit OnceLog(Log* log) : log_(log) {}

  void line(const std::string& text) override {
    if (log_ && said_.insert(text).second) log_->line(text);
  }

 private:
  Log* log_;
  std::set<std::string> said_;
};

}  // namespace platform
