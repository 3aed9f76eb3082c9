#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/file_lock.hpp"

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

// Replaces a file whole: a temporary file of its own beside it (never through a link), every
// write checked, synced, renamed over the old one, and the folder synced. On any failure the old
// file stays as it was. Returns what went wrong.
std::optional<std::string> replace_file(const std::filesystem::path& path, const std::string& text);

// A saved number as text; nothing when it is not one finite number.
std::optional<double> parse_saved_number(const char* text);
std::string format_saved_number(double value);

}  // namespace platform
