/*
 * Lets platform code report a message without knowing where it goes.
 */
#pragma once

#include <string>

namespace platform {

class Log {
 public:
  virtual ~Log() = default;
  virtual void line(const std::string& text) = 0;
};

}  // namespace platform
