/*
 * Loads one INI file into ini_ on open(), serves reads and writes from there, and puts it back on
 * disk only in close(). The lock is taken before the file is read and let go after it is replaced.
 * Writes not followed by close() are lost.
 */
#include "platform/ini_storage.hpp"

namespace platform {

IniStorage::IniStorage(std::filesystem::path folder, Log* log)
    : folder_(std::move(folder)), warnings_(log) {}

void IniStorage::open(const std::string& name) {
  // Let go first: a new lock on the same name would otherwise wait on the one this object still
  // holds.
  lock_.reset();
  ini_.Reset();
  dirty_ = false;
  keep_file_ = false;
  current_ = folder_ / name;
  lock_ = std::make_unique<FileLock>(path_of(name + ".lock"), patience_.next_wait());
  patience_.learn(*lock_);
  if (lock_->held()) {
    remove_left_temporaries(current_);
  } else {
    warnings_.line("saved data: " + lock_->problem());
  }
  const SavedFileText file = read_saved_file(current_);
  switch (file.state) {
    case SavedFileText::State::Missing:
      break;
    case SavedFileText::State::Unreadable:
      // Reads and writes go on in memory, but close() will not save until another open() clears
      // this.
      keep_file_ = true;
      warnings_.line("saved data: cannot read " + current_.string() + " (" + file.problem +
                     "): playing with the defaults and leaving the file as it is");
      break;
    case SavedFileText::State::Read:
      if (ini_.LoadData(file.text) < 0) {
        warnings_.line("saved data: " + current_.string() + " is damaged, using defaults");
        // keep_file_ stays false here, so the next save replaces the damaged file.
        ini_.Reset();
      }
      break;
  }
}

double IniStorage::read(const std::string& section, const std::string& key, double fallback) {
  // A damaged value counts as missing.
  const auto value = parse_saved_number(ini_.GetValue(section.c_str(), key.c_str(), nullptr));
  return value ? *value : fallback;
}

void IniStorage::write(const std::string& section, const std::string& key, double value) {
  ini_.SetValue(section.c_str(), key.c_str(), format_saved_number(value).c_str());
  dirty_ = true;
}

void IniStorage::close() {
  const bool save = dirty_ && !keep_file_;
  dirty_ = false;
  if (save) {
    std::string data;
    if (ini_.Save(data) < 0) {
      warnings_.line("saved data: cannot encode the file");
    } else if (const auto error = replace_file(current_, data)) {
      warnings_.line("saved data: " + *error);
    }
  }
  lock_.reset();
}

}  // namespace platform
