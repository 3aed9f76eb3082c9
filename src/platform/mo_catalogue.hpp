#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/plural_rule.hpp"

namespace platform {

// A compiled gettext catalogue (.mo), read whole from its bytes: the desktop and the browser
// read the same files the same way, and a damaged file is refused with a reason.
class MoCatalogue {
 public:
  struct Read;
  static Read parse(std::string_view bytes);

  // The translation, or nothing when the catalogue has none (an empty one counts as none).
  const std::string* find(std::string_view english) const;
  // The form for `n` of an entry written with a plural; nothing when the catalogue lacks it.
  const std::string* find_plural(std::string_view one, unsigned long n) const;
  const PluralRule& plural_rule() const { return rule_; }
  size_t size() const { return texts_.size() + plurals_.size(); }

 private:
  std::unordered_map<std::string, std::string> texts_;
  std::unordered_map<std::string, std::vector<std::string>> plurals_;
  PluralRule rule_;
};

struct MoCatalogue::Read {
  std::optional<MoCatalogue> catalogue;
  std::string problem;  // why there is none
};

}  // namespace platform
