#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

inline constexpr size_t kNameMaxLength = 20;

// A display name as it will be kept: letters, digits, spaces and - _ . ' from ASCII, 1 to
// kNameMaxLength of them, spaces trimmed at the ends and never two in a row. Anything else is
// refused (nullopt) rather than cleaned, so a player sees the name others will see.
std::optional<std::string> valid_name(std::string_view name);

}  // namespace server
