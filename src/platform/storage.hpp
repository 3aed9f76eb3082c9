#pragma once

#include <string>

namespace platform {

// The saved-data file: one open, read or write, close sequence per use.
class Storage {
 public:
  virtual ~Storage() = default;
  virtual void open(const std::string& name) = 0;
  virtual double read(const std::string& section, const std::string& key, double fallback) = 0;
  virtual void write(const std::string& section, const std::string& key, double value) = 0;
  // Writes what changed; a failure is reported by the storage itself and never stops the game.
  virtual void close() = 0;
};

}  // namespace platform
