/*
 * Trims a display name and accepts or refuses it whole, against a fixed set of ASCII characters.
 */
#include "server/names.hpp"

namespace server {

namespace {

bool allowed(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
         c == '-' || c == '_' || c == '.' || c == '\'';
}

}  // namespace

std::optional<std::string> valid_name(std::string_view name) {
  const size_t first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  name = name.substr(first, name.find_last_not_of(' ') - first + 1);
  if (name.size() > kNameMaxLength) return std::nullopt;
  for (size_t i = 0; i < name.size(); ++i) {
    if (!allowed(name[i])) return std::nullopt;
    // Reading i + 1 stays in range: trimming left no space at the end, so a space always has a
    // character after it.
    if (name[i] == ' ' && name[i + 1] == ' ') return std::nullopt;
  }
  return std::string(name);
}

}  // namespace server
