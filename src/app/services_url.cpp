/*
 * Checks the text of a services address and returns it without trailing slashes, or nothing if any
 * test fails.
 */
#include "app/services_url.hpp"

namespace app {

std::optional<std::string> services_url(std::string_view text) {
  constexpr std::size_t kLongest = 2048;
  if (text.size() > kLongest) return std::nullopt;
  std::string_view rest;
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (text.substr(0, scheme.size()) == scheme) rest = text.substr(scheme.size());
  }
  if (rest.empty()) return std::nullopt;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // Refuses spaces, control characters and every byte from 0x7f up, so text outside ASCII never
    // passes.
    if (u <= ' ' || u >= 0x7f || c == '"' || c == '\\' || c == '<' || c == '>') return std::nullopt;
  }
  const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  if (host.empty() || host.front() == ':' || host.find('@') != std::string_view::npos ||
      rest.find_first_of("?#") != std::string_view::npos) {
    return std::nullopt;
  }
  std::string url(text);
  while (url.back() == '/') url.pop_back();
  return url;
}

}  // namespace app
