#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// A services address as the game takes it: http:// or https://, a host, an optional port and
// path, no spaces, quotes or control characters; without its trailing slashes. Nothing for any
// other text.
std::optional<std::string> services_url(std::string_view text);

}  // namespace app
