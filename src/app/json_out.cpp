/*
 * Appends JSON to a caller's string that is kept longer than its contents, with size_ marking the
 * true end until finish cuts it. One flag places the commas: a key or value calls separate first,
 * and opening a container or writing a key lets the next item go without. So in {"a":1,"b":2} the
 * comma comes from the key b, not from its value.
 */
#include "app/json_out.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace app {

// At least doubles, so that many small writes cost few copies.
void JsonOut::grow(size_t n) {
  out_.resize(std::max(out_.size() * 2, size_ + n + 4096));
}

void JsonOut::value_start(char open) {
  separate();
  put(open);
  first_ = true;
}

void JsonOut::close(char c) {
  put(c);
  // Even an empty container counts as an item, so a sibling after it needs a comma.
  first_ = false;
}

void JsonOut::key(std::string_view name) {
  text(name);
  put(':');
  first_ = true;  // the value that follows takes no comma
}

void JsonOut::null() {
  separate();
  put("null");
}

void JsonOut::boolean(bool v) {
  separate();
  put(v ? std::string_view("true") : std::string_view("false"));
}

void JsonOut::integer(std::int64_t v) {
  separate();
  // The longest value, -9223372036854775808, takes 20 bytes.
  char* at = room(24);
  size_ += static_cast<size_t>(std::to_chars(at, at + 24, v).ptr - at);
}

void JsonOut::unsigned_integer(std::uint64_t v) {
  separate();
  char* at = room(24);
  size_ += static_cast<size_t>(std::to_chars(at, at + 24, v).ptr - at);
}

void JsonOut::number(double v) {
  if (std::isnan(v)) return null();
  // Below this bound a double holds whole numbers exactly, so the cast loses nothing: 3.0 is
  // written as 3, while 1e16 goes on as a real.
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e15) {
    return integer(static_cast<std::int64_t>(v));
  }
  if (!std::isfinite(v)) return null();
  separate();
  // The same shortest form that nlohmann prints for a real.
  char* at = room(64);
  size_ += static_cast<size_t>(nlohmann::detail::to_chars(at, at + 64, v) - at);
}

namespace {
bool plain(char c) {
  return c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20;
}
}  // namespace

void JsonOut::text(std::string_view v) {
  separate();
  put('"');
  size_t i = 0;
  while (i < v.size()) {
    size_t run = i;
    while (run < v.size() && plain(v[run])) ++run;
    put(v.substr(i, run - i));  // most texts are one plain run
    if (run == v.size()) break;
    escape(v[run]);
    i = run + 1;
  }
  put('"');
}

void JsonOut::escape(char c) {
  switch (c) {
    case '"':
      return put("\\\"");
    case '\\':
      return put("\\\\");
    case '\b':
      return put("\\b");
    case '\f':
      return put("\\f");
    case '\n':
      return put("\\n");
    case '\r':
      return put("\\r");
    case '\t':
      return put("\\t");
    default: {
      static constexpr char kHex[] = "0123456789abcdef";
      const char code[] = {'\\', 'u', '0', '0', kHex[(c >> 4) & 0xF], kHex[c & 0xF]};
      return put(std::string_view(code, sizeof code));
    }
  }
}

}  // namespace app
