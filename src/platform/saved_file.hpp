#pragma once

#include <filesystem>
#include <optional>
#include <string>

// A saved file is read with this, replaced with replace_file, under a FileLock.
#include "platform/file_lock.hpp"
#include "platform/replace_file.hpp"

namespace platform {

// What reading a saved file gave. A file that exists but could not be read is never replaced:
// its owner may still get it back.
struct SavedFileText {
  enum class State { Missing, Read, Unreadable };
  State state = State::Missing;
  std::string text;
  std::string problem;  // why it could not be read
};

// Reads a saved file without ever blocking: only a regular file of a sane size is read.
SavedFileText read_saved_file(const std::filesystem::path& path);

// A saved number as text; nothing when it is not one finite number.
std::optional<double> parse_saved_number(const char* text);
std::string format_saved_number(double value);

}  // namespace platform
