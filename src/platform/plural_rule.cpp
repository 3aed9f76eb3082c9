/*
 * Parses a Plural-Forms value into an expression tree and evaluates that tree for a count to
 * choose a form. The number of forms and the expression are cut out of the text first; the parser
 * then descends one precedence level at a time, building nodes that own their operands. A rule is
 * returned only when both parts parse, so evaluation meets complete trees and has no error path.
 */
#include "platform/plural_rule.hpp"

#include <cctype>
#include <string>

namespace platform {

struct PluralRule::Node {
  enum class Op { Number, N, Not, Binary, Choice };
  Op op = Op::Number;
  unsigned long value = 0;
  std::string binary;  // the operator's spelling
  // Not uses only a, and Binary uses a and b; in Choice a is the test, b the value when it is
  // nonzero and c the value otherwise.
  std::unique_ptr<Node> a, b, c;

  unsigned long eval(unsigned long n) const {
    switch (op) {
      case Op::Number:
        return value;
      case Op::N:
        return n;
      case Op::Not:
        return a->eval(n) == 0 ? 1 : 0;
      case Op::Choice:
        return a->eval(n) != 0 ? b->eval(n) : c->eval(n);
      case Op::Binary:
        break;
    }
    const unsigned long x = a->eval(n);
    // These two return before y is computed, so b is evaluated only when x does not settle the
    // answer, as in C.
    if (binary == "&&") return x != 0 && b->eval(n) != 0;
    if (binary == "||") return x != 0 || b->eval(n) != 0;
    const unsigned long y = b->eval(n);
    if (binary == "*") return x * y;
    // A zero divisor gives 0, since dividing by zero is undefined in C++ and the expression comes
    // from a file.
    if (binary == "/") return y == 0 ? 0 : x / y;
    if (binary == "%") return y == 0 ? 0 : x % y;
    if (binary == "+") return x + y;
    if (binary == "-") return x - y;
    if (binary == "<") return x < y;
    if (binary == "<=") return x <= y;
    if (binary == ">") return x > y;
    if (binary == ">=") return x >= y;
    if (binary == "==") return x == y;
    return x != y;  // "!="
  }
};

namespace {

using Node = PluralRule::Node;
using NodePtr = std::unique_ptr<Node>;

// Recursive descent over the C precedence levels the rules use; any surprise gives null.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  NodePtr whole() {
    NodePtr e = choice();
    skip_space();
    // Text left over refuses the whole rule: "n > 1 n" parses up to the second n and gives null.
    return e && at_ == text_.size() ? std::move(e) : nullptr;
  }

 private:
  // Loosest binding first. Operators match by prefix, so "<=" must stand before "<": otherwise "n
  // <= 1" would take "<" and fail at "= 1". Short rows are filled up with null.
  static constexpr const char* kLevels[][4] = {
      {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
  static constexpr int kLevelCount = 6;

  NodePtr choice() {
    NodePtr test = binary(0);
    if (!test || !take("?")) return test;
    NodePtr yes = choice();
    if (!yes || !take(":")) return nullptr;
    // Recursing here nests chains to the right: in n==1 ? 0 : n==2 ? 1 : 2 the second test is
    // reached only when the first fails.
    NodePtr no = choice();
    if (!no) return nullptr;
    auto node = std::make_unique<Node>();
    node->op = Node::Op::Choice;
    node->a = std::move(test);
    node->b = std::move(yes);
    node->c = std::move(no);
    return node;
  }

  NodePtr binary(int level) {
    if (level == kLevelCount) return unary();
    NodePtr left = binary(level + 1);
    while (left) {
      const char* found = nullptr;
      for (const char* op : kLevels[level]) {
        if (op && peek(op)) {
          found = op;
          break;
        }
      }
      if (!found) break;
      take(found);
      NodePtr right = binary(level + 1);
      if (!right) return nullptr;
      auto node = std::make_unique<Node>();
      node->op = Node::Op::Binary;
      node->binary = found;
      node->a = std::move(left);
      node->b = std::move(right);
      // The tree so far becomes the left operand, so 7 - 2 - 1 is (7 - 2) - 1 = 4.
      left = std::move(node);
    }
    return left;
  }

  NodePtr unary() {
    if (peek("!") && !peek("!=")) {
      take("!");
      NodePtr inner = unary();
      if (!inner) return nullptr;
      auto node = std::make_unique<Node>();
      node->op = Node::Op::Not;
      node->a = std::move(inner);
      return node;
    }
    if (take("(")) {
      NodePtr inner = choice();
      return inner && take(")") ? std::move(inner) : nullptr;
    }
    skip_space();
    if (at_ < text_.size() && text_[at_] == 'n') {
      ++at_;
      auto node = std::make_unique<Node>();
      node->op = Node::Op::N;
      return node;
    }
    if (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
      auto node = std::make_unique<Node>();
      while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
        node->value = node->value * 10 + static_cast<unsigned long>(text_[at_++] - '0');
      }
      return node;
    }
    return nullptr;
  }

  void skip_space() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  bool peek(std::string_view op) {
    skip_space();
    return text_.substr(at_, op.size()) == op;
  }
  bool take(std::string_view op) {
    if (!peek(op)) return false;
    at_ += op.size();
    return true;
  }

  std::string_view text_;
  size_t at_ = 0;
};

// The text after "name=" up to the next ';' (or the end).
std::optional<std::string_view> field(std::string_view header, std::string_view name) {
  size_t at = 0;
  while ((at = header.find(name, at)) != std::string_view::npos) {
    const size_t after = at + name.size();
    // Passes over a match inside a longer name: in a search for "plural", the hit within
    // "nplurals" follows an 'n'.
    const bool starts = at == 0 || header[at - 1] == ' ' || header[at - 1] == ';';
    if (starts && after < header.size() && header[after] == '=') {
      const size_t end = header.find(';', after);
      return header.substr(
          after + 1, end == std::string_view::npos ? std::string_view::npos : end - after - 1);
    }
    at = after;
  }
  return std::nullopt;
}

}  // namespace

PluralRule::PluralRule() : expression_(Parser("n != 1").whole()) {}
// Defined here, where Node is complete, because unique_ptr needs the whole type to delete it.
PluralRule::~PluralRule() = default;
PluralRule::PluralRule(PluralRule&&) noexcept = default;
PluralRule& PluralRule::operator=(PluralRule&&) noexcept = default;

std::optional<PluralRule> PluralRule::parse(std::string_view header_value) {
  const auto forms = field(header_value, "nplurals");
  const auto plural = field(header_value, "plural");
  if (!forms || !plural) return std::nullopt;
  int count = 0;
  for (char c : *forms) {
    if (c == ' ') continue;
    // The limit is tested before the digit is added, so count never exceeds 109 and cannot
    // overflow: "110" is refused at its last digit, when count is 11.
    if (!std::isdigit(static_cast<unsigned char>(c)) || count > 10) return std::nullopt;
    count = count * 10 + (c - '0');
  }
  if (count < 1) return std::nullopt;
  NodePtr expression = Parser(*plural).whole();
  if (!expression) return std::nullopt;
  PluralRule rule;
  rule.forms_ = count;
  rule.expression_ = std::move(expression);
  return rule;
}

int PluralRule::form(unsigned long n) const {
  const unsigned long f = expression_->eval(n);
  // Compared as unsigned before narrowing, so a huge value cannot become a negative index; with 2
  // forms, a result of 5 gives form 1.
  return f < static_cast<unsigned long>(forms_) ? static_cast<int>(f) : forms_ - 1;
}

}  // namespace platform
