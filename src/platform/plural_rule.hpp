#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace platform {

// A catalogue's Plural-Forms rule ("nplurals=2; plural=(n > 1);"): which of its plural forms a
// count takes. The expression is gettext's small C subset: n, whole numbers, ! * / % + - < <= >
// >= == != && || ?: and brackets.
class PluralRule {
 public:
  // English's rule: one, and everything else.
  PluralRule();
  ~PluralRule();
  PluralRule(PluralRule&&) noexcept;
  PluralRule& operator=(PluralRule&&) noexcept;

  // Nothing when the header cannot be read.
  static std::optional<PluralRule> parse(std::string_view header_value);

  int forms() const { return forms_; }
  // Always within 0..forms()-1: a rule that says otherwise gets its last form.
  int form(unsigned long n) const;

  struct Node;

 private:
  int forms_ = 2;
  std::unique_ptr<Node> expression_;
};

}  // namespace platform
