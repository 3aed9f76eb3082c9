#pragma once

#include <SimpleIni.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/file_lock.hpp"
#include "platform/log.hpp"
#include "platform/once_log.hpp"
#include "platform/saved_file.hpp"
#include "platform/storage.hpp"

namespace platform {

// The saved-data file as an INI file in a folder of its own. A write replaces the file whole, so
// a crash mid-write leaves the old file intact; a lock held from open to close lets two copies of
// the game share the folder without losing a key; a file that exists but cannot be read is left
// as it is.
class IniStorage final : public Storage {
 public:
  IniStorage(std::filesystem::path folder, Log* log);

  void open(const std::string& name) override;
  double read(const std::string& section, const std::string& key, double fallback) override;
  void write(const std::string& section, const std::string& key, double value) override;
  void close() override;

  std::filesystem::path path_of(const std::string& name) const { return folder_ / name; }

 private:
  std::filesystem::path folder_;
  OnceLog warnings_;
  CSimpleIniA ini_;
  std::filesystem::path current_;
  std::unique_ptr<FileLock> lock_;
  LockPatience patience_;
  bool dirty_ = false;
  bool keep_file_ = false;  // it could not be read, so nothing may replace it
};

}  // namespace platform
